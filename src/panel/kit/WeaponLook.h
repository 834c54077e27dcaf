#pragma once

#include "core/WeaponInfo.h"
#include "ui/PanelUi.h"
#include "ui/SheetLibrary.h"

namespace Noruk::Game {

/// How faint the icon of a weapon not yet owned is.
inline constexpr float UnownedWeaponAlpha = 0.25F;

/// The grade's colour, muted for the grades that have none of their own.
[[nodiscard]] inline Engine::Color GradeInk(Core::WeaponGrade grade) {
    return grade >= Core::WeaponGrade::Uncommon ? PanelUi::GradeColor(grade) : PanelUi::Muted;
}

/// Empty when the picture is missing.
[[nodiscard]] inline Engine::Sprite WeaponIcon(SheetLibrary& sheets, const Core::WeaponInfo& weapon) {
    return sheets.GetSingle("Sheets/WeaponIcons/" + weapon.Id);
}

} // namespace Noruk::Game
