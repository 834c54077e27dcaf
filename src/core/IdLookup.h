#pragma once

#include "base/Math.h"
#include "core/IdMap.h"

#include <algorithm>
#include <cassert>
#include <string_view>

// What the books have in common: a list of items with an Id, and a number held for some of the ids.
namespace Noruk::Core {

/// The first item with that id, or null.
template <class Items>
[[nodiscard]] const typename Items::value_type* FindById(const Items& items, std::string_view id) {
    const auto found = std::ranges::find(items, id, &Items::value_type::Id);
    return found == items.end() ? nullptr : &*found;
}

/// 0 for an id without an entry.
template <class Number>
[[nodiscard]] Number CountOf(const IdMap<Number>& counts, std::string_view id) {
    const auto found = counts.find(id);
    return found == counts.end() ? 0 : found->second;
}

[[nodiscard]] inline int SumOf(const IdMap<int>& counts) {
    int sum = 0;
    for (const auto& [id, count] : counts) {
        Base::AddTo(sum, count);
    }
    return sum;
}

/// Returns the new count.
inline int AddCount(IdMap<int>& counts, const std::string& id, int amount) {
    assert(amount > 0);
    int& count = counts[id];
    Base::AddTo(count, amount);
    return count;
}

/// The saved entries that are positive and belong to one of the items; of two for one id, the later.
template <class Items, class Number>
[[nodiscard]] IdMap<Number> KnownEntries(const Items& items, const IdEntries<Number>& saved) {
    IdMap<Number> counts;
    for (const auto& [id, count] : saved) {
        if (count > 0 && FindById(items, id) != nullptr) {
            counts[id] = count;
        }
    }
    return counts;
}

} // namespace Noruk::Core
