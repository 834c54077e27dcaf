#pragma once

#include "core/PetEffect.h"
#include "core/WeaponGrade.h"

#include <string>

namespace Noruk::Core {

/// A companion pet: one row of the table "PetGacha".
struct PetInfo {
    std::string Id;
    WeaponGrade Grade = WeaponGrade::Starter;
    PetEffect Effect = PetEffect::None;
    double EffectValue = 0; ///< At level 1.

    [[nodiscard]] bool IsStarter() const { return Grade == WeaponGrade::Starter; }
};

} // namespace Noruk::Core
