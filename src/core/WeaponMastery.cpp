#include "core/WeaponMastery.h"

#include "core/CheckRange.h"
#include "core/IdLookup.h"

#include <cmath>

namespace Noruk::Core {

WeaponMastery::WeaponMastery(std::span<const WeaponInfo> weapons, const IdEntries<std::int64_t>& savedExp, int maxLevel,
                             double expBase, double expGrowth)
    : _weapons(weapons), _exp(KnownEntries(weapons, savedExp)), _expToReach{0} {
    CheckRange(maxLevel >= 0, "maxLevel");
    CheckRange(expBase >= 1, "expBase");
    CheckRange(expGrowth >= 1, "expGrowth");

    for (int level = 0; level < maxLevel; ++level) {
        const std::int64_t step = Base::RoundEven(expBase * std::pow(expGrowth, level));
        _expToReach.push_back(Base::SaturatingAdd(_expToReach.back(), step));
    }
    for (auto& [id, exp] : _exp) {
        exp = std::min(exp, _expToReach.back());
    }
}

std::int64_t WeaponMastery::ExpOf(const WeaponInfo& weapon) const {
    return CountOf(_exp, weapon.Id);
}

int WeaponMastery::LevelAt(std::int64_t exp) const {
    return static_cast<int>(std::ranges::upper_bound(_expToReach, exp) - _expToReach.begin()) - 1;
}

MasteryProgress WeaponMastery::Progress(const WeaponInfo& weapon) const {
    const int level = LevelOf(weapon);
    if (level >= MaxLevel()) {
        return {};
    }
    return {.Into = ExpOf(weapon) - _expToReach[level], .Span = _expToReach[level + 1] - _expToReach[level]};
}

double WeaponMastery::Scale(const WeaponInfo& weapon) const {
    return MaxLevel() > 0 ? static_cast<double>(LevelOf(weapon)) / MaxLevel() : 0;
}

int WeaponMastery::AddExp(const WeaponInfo& weapon, std::int64_t exp) {
    if (exp <= 0 || MaxLevel() == 0) {
        return 0;
    }
    std::int64_t& held = _exp[weapon.Id];
    const int before = LevelAt(held);
    held = std::min(Base::SaturatingAdd(held, exp), _expToReach.back());
    return LevelAt(held) - before;
}

EffectTotals WeaponMastery::Bonus(const WeaponInfo* equipped, double share) const {
    EffectTotals totals;
    for (const WeaponInfo& weapon : _weapons) {
        const bool inHand = equipped && equipped->Id == weapon.Id;
        const double weight = Scale(weapon) * (inHand ? 1 : share);
        totals.Add(weapon.MasteryEffect, weight * weapon.MasteryValue);
        totals.Add(weapon.MasteryEffect2, weight * weapon.MasteryValue2);
    }
    return totals;
}

} // namespace Noruk::Core
