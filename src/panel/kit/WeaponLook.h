#pragma once

#include "core/WeaponInfo.h"
#include "ui/PanelUi.h"
#include "ui/SheetLibrary.h"

namespace Noruk::Game {

/// The grade's colour, muted for the grades that have none of their own.
[[nodiscard]] inline Engine::Color GradeInk(Core::WeaponGrade grade) {
    return grade >= Core::WeaponGrade::Uncommon ? PanelUi::GradeColor(grade) : PanelUi::Muted;
}

/// Empty when the picture is missing.
[[nodiscard]] inline Engine::Sprite WeaponIcon(SheetLibrary& sheets, const Core::WeaponInfo& weapon) {
    return sheets.GetSingle("Sheets/WeaponIcons/" + weapon.Id);
}

} // namespace Noruk::Game
