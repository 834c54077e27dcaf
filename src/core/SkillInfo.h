#pragma once

#include "core/EnumNames.h"

#include <string>

namespace Noruk::Core {

enum class SkillGrade { Basic, Normal, Advanced, Secret, Signature, Ultimate };
enum class SkillElement { None, Fire, Water, Wind, Dark, Blood };

[[nodiscard]] EnumNames NamesOf(SkillGrade);
[[nodiscard]] EnumNames NamesOf(SkillElement);

/// One row of the table "Skills".
struct SkillInfo {
    std::string Id;
    std::string HeroId;
    std::string Name;
    SkillGrade Grade = SkillGrade::Basic;
    SkillElement Element = SkillElement::None;
    double Power = 0;
    int CooldownStages = 0; ///< The balance turns these into presses.
    int Hits = 1;           ///< For show only: the damage does not depend on it.

    [[nodiscard]] SkillInfo WithElement(SkillElement element) const;
    [[nodiscard]] bool operator==(const SkillInfo&) const = default;
};

} // namespace Noruk::Core
