#pragma once

#include "core/PetEffect.h"

#include <array>
#include <cstddef>
#include <initializer_list>

namespace Noruk::Core {

/// One summed value per effect kind; a new one is all zero. Sources add up: two pets of 10% and a mastery of 5% make a
/// multiplier of 1.25.
class EffectTotals {
public:
    static constexpr int EffectCount = static_cast<int>(PetEffect::BossTime) + 1;

    [[nodiscard]] static EffectTotals Sum(std::initializer_list<EffectTotals> parts);

    /// None is ignored.
    void Add(PetEffect effect, double value);
    [[nodiscard]] double Total(PetEffect effect) const { return _totals[static_cast<std::size_t>(effect)]; }

    [[nodiscard]] double KillGoldMultiplier() const { return 1 + Total(PetEffect::KillGold); }
    [[nodiscard]] double AttackMultiplier() const { return 1 + Total(PetEffect::Attack); }
    [[nodiscard]] double ExpMultiplier() const { return 1 + Total(PetEffect::Exp); }
    [[nodiscard]] double DropMultiplier() const { return 1 + Total(PetEffect::DropRate); }
    [[nodiscard]] double IdleSpeedMultiplier() const { return 1 + Total(PetEffect::IdleSpeed); }
    [[nodiscard]] double BossDamageMultiplier() const { return 1 + Total(PetEffect::BossDamage); }
    [[nodiscard]] double SkillDamageMultiplier() const { return 1 + Total(PetEffect::SkillDamage); }
    /// Falls towards 0 as the total rises.
    [[nodiscard]] double CounterLossMultiplier() const;
    /// Whole steps.
    [[nodiscard]] int StepsReduction() const;
    /// Seconds.
    [[nodiscard]] double BossTimeBonus() const { return Total(PetEffect::BossTime); }

    [[nodiscard]] bool operator==(const EffectTotals&) const = default;

private:
    std::array<double, EffectCount> _totals{};
};

} // namespace Noruk::Core
