#pragma once

#include <string>
#include <string_view>

/// A player's name is a nickname, "#" and four digits that tell namesakes apart.
namespace Noruk::Backend::PlayerNames {

[[nodiscard]] std::string Generate();

/// Adds a suffix; throws a Refusal unless the nickname has 2 to 12 letters, digits, "-" and "_".
[[nodiscard]] std::string FromNickname(std::string_view nickname);

} // namespace Noruk::Backend::PlayerNames
