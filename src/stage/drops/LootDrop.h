#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

namespace Noruk::Game {

/// Where and when something pops out of a killed monster.
struct LootDrop {
    double World = 0;
    float Height = 0;
    double Start = 0;
};

inline constexpr std::size_t MaxDrops = 8;

/// The drops of one kind that are on their way. `Item` has a `Start`.
template <class Item>
using DropSlots = std::array<std::optional<Item>, MaxDrops>;

/// A free slot, or else that of the drop that started first.
template <class Item>
[[nodiscard]] std::optional<Item>& FreeOrOldest(DropSlots<Item>& slots) {
    return *std::ranges::min_element(
        slots, {}, [](const std::optional<Item>& slot) { return slot ? std::optional(slot->Start) : std::nullopt; });
}

template <class Item>
[[nodiscard]] int CountTaken(const DropSlots<Item>& slots) {
    return static_cast<int>(std::ranges::count_if(slots, [](const auto& slot) { return slot.has_value(); }));
}

} // namespace Noruk::Game
