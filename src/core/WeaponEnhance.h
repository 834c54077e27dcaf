#pragma once

#include "core/RandomSource.h"
#include "core/WeaponBook.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Noruk::Core {

/// One enhancement try.
struct EnhanceResult {
    const WeaponInfo* Weapon = nullptr; ///< The weapon that was tried; never null.
    bool Success = false;
    int Before = 0;
    int After = 0;
    double Chance = 0;
    int SparesLeft = 0;
    bool Maxed = false;
};

/// Raises Legendary weapons level by level. A try costs one spare of the weapon, whether or not it succeeds.
class WeaponEnhance {
public:
    static constexpr WeaponGrade Grade = WeaponGrade::Legendary;

    /// `chances[i]` is the chance of a try at level i; none at all switches enhancement off.
    WeaponEnhance(std::vector<double> chances, double attackPerLevel, std::span<const WeaponInfo> weapons,
                  const IdEntries<int>& savedLevels = {});

    /// Reads a list such as "0.9;0.7;0.5".
    [[nodiscard]] static std::vector<double> ParseChances(std::string_view text);
    [[nodiscard]] static bool IsEnhanceable(const WeaponInfo& weapon) { return weapon.Grade == Grade; }

    [[nodiscard]] int MaxLevel() const { return static_cast<int>(_chances.size()); }
    [[nodiscard]] bool Enabled() const { return !_chances.empty(); }
    [[nodiscard]] double AttackPerLevel() const { return _attackPerLevel; }
    /// 0 outside the list.
    [[nodiscard]] double Chance(int level) const;
    [[nodiscard]] double Multiplier(int level) const;
    [[nodiscard]] double AttackAt(const WeaponInfo& weapon, int level) const {
        return weapon.Attack * Multiplier(level);
    }

    [[nodiscard]] const IdMap<int>& Entries() const { return _levels; }
    [[nodiscard]] int TotalLevels() const;
    [[nodiscard]] int LevelOf(const WeaponInfo& weapon) const;
    [[nodiscard]] bool IsMaxed(const WeaponInfo& weapon) const { return LevelOf(weapon) >= MaxLevel(); }
    [[nodiscard]] double ChanceOf(const WeaponInfo& weapon) const { return Chance(LevelOf(weapon)); }
    [[nodiscard]] double AttackOf(const WeaponInfo& weapon) const { return AttackAt(weapon, LevelOf(weapon)); }

    [[nodiscard]] bool CanEnhance(const WeaponInfo& weapon, const WeaponBook& book) const;
    /// The roll is taken even when the try is refused.
    std::optional<EnhanceResult> TryEnhance(const WeaponInfo& weapon, WeaponBook& book, RandomSource& random);
    std::optional<EnhanceResult> TryEnhance(const WeaponInfo& weapon, WeaponBook& book, double roll);

private:
    std::vector<double> _chances;
    IdMap<int> _levels;
    double _attackPerLevel;
};

} // namespace Noruk::Core
