#pragma once

#include "core/MonsterInfo.h"
#include "core/SkillInfo.h"

#include <cstdint>

namespace Noruk::Core {

enum class PressResultKind { Walk, Hit, Kill };

/// What one press did. Target and Skill stay valid as long as the Adventure and its roster live.
struct PressResult {
    PressResultKind Kind = PressResultKind::Walk;
    std::int64_t Damage = 0; ///< The hero's, after critical and boss scaling.
    std::int64_t PetDamage = 0;
    bool EggDropped = false;
    int LevelsGained = 0;
    const MonsterInfo* Target = nullptr; ///< The monster walked towards or struck; a press always sets it.
    const SkillInfo* Skill = nullptr;    ///< Null for a basic attack.
    bool Critical = false;
    bool SkillProc = false; ///< A click set the skill off during its cooldown.
    bool BoxDropped = false;
    std::int64_t ExpGained = 0;
    std::int64_t GoldGained = 0; ///< Includes FirstClearGold.
    int StacksLost = 0;          ///< To a counterattack.
    bool StageCleared = false;
    bool BossEscaped = false;
    std::int64_t FirstClearGold = 0;
};

} // namespace Noruk::Core
