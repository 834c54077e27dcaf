#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Noruk::Core {

/// Values by case-sensitive id; searched with a string_view without allocating.
template <class Value>
using IdMap = std::map<std::string, Value, std::less<>>;

/// Id and value pairs as a save holds them: unchecked, and an id may repeat. Whoever is built from them keeps the
/// positive values of known ids, the later of two.
template <class Value>
using IdEntries = std::vector<std::pair<std::string, Value>>;

} // namespace Noruk::Core
