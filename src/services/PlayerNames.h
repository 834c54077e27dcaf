#pragma once

#include "core/AccountRules.h"

#include <string>
#include <string_view>

/// The names that boards and chat show. The back end keeps each with a "#" suffix that tells equal names apart.
namespace Noruk::Game::PlayerNames {

inline constexpr int NameMinLength = Core::AccountRules::NicknameMin;
inline constexpr int NameMaxLength = Core::AccountRules::NicknameMax;

/// Without the suffix; a name that is missing gets a word that says so.
[[nodiscard]] std::string ShortName(std::string_view name);

/// An accepted nickname comes back trimmed.
[[nodiscard]] Core::CheckedText ValidateName(std::string_view raw);

} // namespace Noruk::Game::PlayerNames
