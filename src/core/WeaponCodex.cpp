#include "core/WeaponCodex.h"

#include "base/Math.h"
#include "core/RollMath.h"

#include <algorithm>
#include <functional>

namespace Noruk::Core {

namespace {

bool Counts(const WeaponInfo& weapon, std::optional<std::string_view> jobId, std::optional<WeaponGrade> grade) {
    return !weapon.IsStarter() && (!jobId || weapon.HeroId == *jobId) && (!grade || weapon.Grade == *grade);
}

} // namespace

WeaponCodex::WeaponCodex(WeaponBook& book, std::span<const WeaponGradeInfo> grades) : _book(book) {
    for (const WeaponGradeInfo& row : grades) {
        _grades[row.Grade] = row;
    }
}

bool WeaponCodex::IsRegistered(const WeaponInfo& weapon) const {
    return !weapon.IsStarter() && _book.Owns(weapon);
}

double WeaponCodex::DamageBonus() const {
    double bonus = 0;
    for (const WeaponInfo& weapon : _book.All()) {
        if (IsRegistered(weapon)) {
            bonus += CodexBonus(weapon.Grade);
        }
    }
    return bonus;
}

double WeaponCodex::CodexBonus(WeaponGrade grade) const {
    const auto found = _grades.find(grade);
    return found == _grades.end() ? 0 : found->second.CodexBonus;
}

int WeaponCodex::RegisteredCount(std::optional<std::string_view> jobId, std::optional<WeaponGrade> grade) const {
    return static_cast<int>(std::ranges::count_if(
        _book.All(), [&](const WeaponInfo& weapon) { return Counts(weapon, jobId, grade) && IsRegistered(weapon); }));
}

int WeaponCodex::TotalCount(std::optional<std::string_view> jobId, std::optional<WeaponGrade> grade) const {
    return static_cast<int>(
        std::ranges::count_if(_book.All(), [&](const WeaponInfo& weapon) { return Counts(weapon, jobId, grade); }));
}

std::optional<WeaponGrade> WeaponCodex::NextGrade(WeaponGrade grade) {
    if (grade < WeaponGrade::Common || grade >= WeaponGrade::Legendary) {
        return std::nullopt;
    }
    return static_cast<WeaponGrade>(static_cast<int>(grade) + 1);
}

int WeaponCodex::FusionCost(WeaponGrade grade) const {
    const auto found = _grades.find(grade);
    return found == _grades.end() ? 0 : found->second.FusionCost;
}

int WeaponCodex::SpareCount(std::string_view jobId, WeaponGrade grade) const {
    int spares = 0;
    for (const WeaponInfo* weapon : WeaponsOf(jobId, grade)) {
        Base::AddTo(spares, _book.SpareOf(*weapon));
    }
    return spares;
}

bool WeaponCodex::HasFusion(std::string_view jobId, WeaponGrade grade) const {
    const auto next = NextGrade(grade);
    return next && FusionCost(grade) > 0 && TotalCount(jobId, next) > 0;
}

bool WeaponCodex::CanFuse(std::string_view jobId, WeaponGrade grade) const {
    return HasFusion(jobId, grade) && SpareCount(jobId, grade) >= FusionCost(grade);
}

std::optional<FusionResult> WeaponCodex::Fuse(std::string_view jobId, WeaponGrade grade, RandomSource& random) {
    return Fuse(jobId, grade, random.NextDouble());
}

std::optional<FusionResult> WeaponCodex::Fuse(std::string_view jobId, WeaponGrade grade, double pickRoll) {
    if (!CanFuse(jobId, grade)) {
        return std::nullopt;
    }

    FusionResult result;
    std::vector<const WeaponInfo*> candidates = WeaponsOf(jobId, grade);
    std::ranges::stable_sort(candidates, std::greater(),
                             [this](const WeaponInfo* weapon) { return _book.SpareOf(*weapon); });
    for (const WeaponInfo* weapon : candidates) {
        while (std::ssize(result.Materials) < FusionCost(grade) && _book.TakeSpare(*weapon, 1)) {
            result.Materials.push_back(weapon);
        }
    }

    const std::vector<const WeaponInfo*> pool = WeaponsOf(jobId, *NextGrade(grade));
    result.Weapon = pool[RollMath::Index(pickRoll, static_cast<int>(pool.size()))];
    result.Copies = _book.Add(*result.Weapon);
    return result;
}

std::vector<const WeaponInfo*> WeaponCodex::WeaponsOf(std::string_view jobId, WeaponGrade grade) const {
    std::vector<const WeaponInfo*> weapons;
    for (const WeaponInfo& weapon : _book.All()) {
        if (weapon.Grade == grade && weapon.HeroId == jobId) {
            weapons.push_back(&weapon);
        }
    }
    return weapons;
}

} // namespace Noruk::Core
