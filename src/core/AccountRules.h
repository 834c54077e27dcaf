#pragma once

#include "core/CheckedText.h"

#include <string>
#include <string_view>

/// What a username, a password and a nickname must look like. Lengths count UTF-16 units.
namespace Noruk::Core::AccountRules {

inline constexpr int UsernameMin = 3;
inline constexpr int UsernameMax = 20;
inline constexpr int PasswordMin = 8;
inline constexpr int PasswordMax = 30;
inline constexpr int NicknameMin = 2;
inline constexpr int NicknameMax = 12;

[[nodiscard]] std::string UsernamePrompt();
[[nodiscard]] std::string PasswordPrompt();
[[nodiscard]] std::string PasswordRepeatPrompt();

/// An accepted name comes back trimmed and in lower case.
[[nodiscard]] CheckedText ValidateUsername(std::string_view raw);
/// An accepted password comes back unchanged.
[[nodiscard]] CheckedText ValidatePassword(std::string_view raw);
/// An accepted nickname comes back trimmed.
[[nodiscard]] CheckedText ValidateNickname(std::string_view raw);

} // namespace Noruk::Core::AccountRules
