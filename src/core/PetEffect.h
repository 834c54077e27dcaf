#pragma once

#include "core/EnumNames.h"

namespace Noruk::Core {

/// The kinds of bonus that companion pets, battle pets and weapon mastery give; EffectTotals says what each does.
enum class PetEffect {
    None,
    KillGold,
    Attack,
    Exp,
    DropRate,
    IdleSpeed,
    Steps,
    BossDamage,
    SkillDamage,
    CounterLoss,
    BossTime
};

[[nodiscard]] EnumNames NamesOf(PetEffect);

} // namespace Noruk::Core
