#pragma once

#include "panel/pages/weapon/WeaponModel.h"

#include <string>

namespace Noruk::Game {

/// " +3" for an enhanced weapon; empty for any other.
[[nodiscard]] std::string EnhanceSuffix(const WeaponModel& model, const Core::WeaponInfo& weapon);
/// The attack as enhanced, and the level that made it so.
[[nodiscard]] std::string AttackText(const WeaponModel& model, const Core::WeaponInfo& weapon);
/// Rich text: the name, the attack, the mastery and, for a weapon not owned, where it comes from.
[[nodiscard]] std::string WeaponTooltip(const WeaponModel& model, const Core::WeaponInfo& weapon);

} // namespace Noruk::Game
