#pragma once

#include "core/EnumNames.h"

#include <string>

namespace Noruk::Core {

/// The grades of weapons and of companion pets. Starters are owned from the beginning and never drawn.
enum class WeaponGrade { Starter, Common, Uncommon, Rare, Epic, Legendary };

[[nodiscard]] EnumNames NamesOf(WeaponGrade);

/// One row of "WeaponGrades" or "PetGrades".
struct WeaponGradeInfo {
    WeaponGrade Grade = WeaponGrade::Starter;
    std::string Name;
    double Weight = 0;     ///< In the draw, relative to the other grades.
    double CodexBonus = 0; ///< The damage that each registered weapon of the grade adds.
    int FusionCost = 0;    ///< The spares that one fusion consumes; 0 for no fusion.
};

} // namespace Noruk::Core
