#pragma once

#include "core/EffectTotals.h"
#include "core/IdMap.h"
#include "core/WeaponInfo.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Noruk::Core {

/// How far a weapon is into its mastery level; both 0 at the top level.
struct MasteryProgress {
    std::int64_t Into = 0;
    std::int64_t Span = 0;
};

/// The experience that each weapon gathers while it is equipped. Its two mastery effects grow evenly with its level.
/// The weapons must outlive it.
class WeaponMastery {
public:
    /// The step from level l to the next takes expBase × expGrowth ^ l; a maxLevel of 0 switches mastery off.
    WeaponMastery(std::span<const WeaponInfo> weapons, const IdEntries<std::int64_t>& savedExp, int maxLevel,
                  double expBase, double expGrowth);

    [[nodiscard]] int MaxLevel() const { return static_cast<int>(_expToReach.size()) - 1; }
    [[nodiscard]] const IdMap<std::int64_t>& Entries() const { return _exp; }

    [[nodiscard]] std::int64_t ExpOf(const WeaponInfo& weapon) const;
    [[nodiscard]] int LevelOf(const WeaponInfo& weapon) const { return LevelAt(ExpOf(weapon)); }
    [[nodiscard]] bool IsMaxed(const WeaponInfo& weapon) const { return LevelOf(weapon) >= MaxLevel(); }
    [[nodiscard]] MasteryProgress Progress(const WeaponInfo& weapon) const;
    /// From 0 to 1 at the top level.
    [[nodiscard]] double Scale(const WeaponInfo& weapon) const;

    /// Returns the levels gained.
    int AddExp(const WeaponInfo& weapon, std::int64_t exp);

    /// The equipped weapon's effects (it may be null) in full, and every other weapon's at `share`.
    [[nodiscard]] EffectTotals Bonus(const WeaponInfo* equipped, double share) const;

private:
    [[nodiscard]] int LevelAt(std::int64_t exp) const;

    std::span<const WeaponInfo> _weapons;
    IdMap<std::int64_t> _exp;
    std::vector<std::int64_t> _expToReach; ///< By level, cumulative.
};

} // namespace Noruk::Core
