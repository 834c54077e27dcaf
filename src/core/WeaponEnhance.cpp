#include "core/WeaponEnhance.h"

#include "base/Format.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "core/CheckRange.h"
#include "core/IdLookup.h"
#include "core/RollMath.h"

namespace Noruk::Core {

WeaponEnhance::WeaponEnhance(std::vector<double> chances, double attackPerLevel, std::span<const WeaponInfo> weapons,
                             const IdEntries<int>& savedLevels)
    : _chances(std::move(chances)), _attackPerLevel(attackPerLevel) {
    CheckRange(attackPerLevel >= 0, "attackPerLevel");
    for (const double chance : _chances) {
        if (!IsChance(chance)) {
            throw Base::OutOfRangeError(Base::Format("성공 확률은 0~1: {0}", chance));
        }
    }
    for (const auto& [id, level] : KnownEntries(weapons, savedLevels)) {
        if (IsEnhanceable(*FindById(weapons, id))) {
            _levels[id] = std::min(level, MaxLevel());
        }
    }
}

std::vector<double> WeaponEnhance::ParseChances(std::string_view text) {
    std::vector<double> chances;
    for (const std::string_view piece : Base::Split(text, ';')) {
        if (Base::IsBlank(piece)) {
            continue;
        }
        const std::optional<double> chance = Base::ParseDouble(piece);
        if (!chance || !IsChance(*chance)) {
            throw Base::FormatError(Base::Format("강화 성공 확률이 0~1 수가 아니다: '{0}'", Base::Trim(piece)));
        }
        chances.push_back(*chance);
    }
    return chances;
}

double WeaponEnhance::Chance(int level) const {
    return level >= 0 && level < MaxLevel() ? _chances[level] : 0;
}

double WeaponEnhance::Multiplier(int level) const {
    return 1 + _attackPerLevel * std::max(0, level);
}

int WeaponEnhance::TotalLevels() const {
    return SumOf(_levels);
}

int WeaponEnhance::LevelOf(const WeaponInfo& weapon) const {
    return CountOf(_levels, weapon.Id);
}

bool WeaponEnhance::CanEnhance(const WeaponInfo& weapon, const WeaponBook& book) const {
    return IsEnhanceable(weapon) && !IsMaxed(weapon) && book.SpareOf(weapon) > 0;
}

std::optional<EnhanceResult> WeaponEnhance::TryEnhance(const WeaponInfo& weapon, WeaponBook& book,
                                                       RandomSource& random) {
    return TryEnhance(weapon, book, random.NextDouble());
}

std::optional<EnhanceResult> WeaponEnhance::TryEnhance(const WeaponInfo& weapon, WeaponBook& book, double roll) {
    if (!CanEnhance(weapon, book)) {
        return std::nullopt;
    }
    const int before = LevelOf(weapon);
    const bool success = RollMath::Clamp01(roll) < Chance(before);
    book.TakeSpare(weapon, 1);
    if (success) {
        _levels[weapon.Id] = before + 1;
    }
    return EnhanceResult{
        .Weapon = &weapon,
        .Success = success,
        .Before = before,
        .After = LevelOf(weapon),
        .Chance = Chance(before),
        .SparesLeft = book.SpareOf(weapon),
        .Maxed = IsMaxed(weapon),
    };
}

} // namespace Noruk::Core
