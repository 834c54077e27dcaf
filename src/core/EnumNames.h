#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace Noruk::Core {

/// How tables spell an enumeration whose members count up from 0. An enumeration opts in by having a function
/// `EnumNames NamesOf(TheEnum)` in its own namespace.
struct EnumNames {
    std::string_view Type;
    std::span<const std::string_view> Members;
};

/// A member's name; empty for a value that is no member.
template <class Enum>
[[nodiscard]] std::string_view NameOf(Enum value) {
    const auto members = NamesOf(value).Members;
    const auto index = static_cast<std::size_t>(value);
    return index < members.size() ? members[index] : std::string_view{};
}

} // namespace Noruk::Core
