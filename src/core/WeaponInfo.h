#pragma once

#include "core/PetEffect.h"
#include "core/SkillBook.h"
#include "core/WeaponGrade.h"

#include <optional>
#include <string>

namespace Noruk::Core {

/// One row of the table "Weapons".
struct WeaponInfo {
    std::string Id;
    std::string Name;
    std::string HeroId; ///< The job that wields it.
    std::string SkinId; ///< Empty for none.
    std::string SkillId;
    std::optional<SkillElement> ElementOverride;
    WeaponGrade Grade = WeaponGrade::Starter;
    double Attack = 0; ///< 0.5 is +50%.
    PetEffect MasteryEffect = PetEffect::None;
    double MasteryValue = 0; ///< At full mastery.
    PetEffect MasteryEffect2 = PetEffect::None;
    double MasteryValue2 = 0;

    [[nodiscard]] bool IsStarter() const { return Grade == WeaponGrade::Starter; }
    /// The weapon's skill, in the weapon's element when it has one.
    [[nodiscard]] std::optional<SkillInfo> ResolveSkill(const SkillBook& skills) const;
};

} // namespace Noruk::Core
