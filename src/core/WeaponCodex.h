#pragma once

#include "core/RandomSource.h"
#include "core/WeaponBook.h"

#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Noruk::Core {

/// One fusion. The weapons are the book's own and never null.
struct FusionResult {
    const WeaponInfo* Weapon = nullptr;
    int Copies = 0;                           ///< Of the gained weapon, afterwards.
    std::vector<const WeaponInfo*> Materials; ///< One per spare consumed.

    [[nodiscard]] bool IsNew() const { return Copies == 1; }
};

/// The rewards of collecting: every registered weapon (not a starter, at least one copy) adds damage, and spares of one
/// job and grade fuse into a weapon of the next grade. It counts nothing itself; the book must outlive it.
class WeaponCodex {
public:
    WeaponCodex(WeaponBook& book, std::span<const WeaponGradeInfo> grades);

    [[nodiscard]] bool IsRegistered(const WeaponInfo& weapon) const;
    [[nodiscard]] double DamageBonus() const;
    [[nodiscard]] double CodexBonus(WeaponGrade grade) const;
    /// No job means every job, and no grade every grade. Starters never count.
    [[nodiscard]] int RegisteredCount(std::optional<std::string_view> jobId = {},
                                      std::optional<WeaponGrade> grade = {}) const;
    [[nodiscard]] int TotalCount(std::optional<std::string_view> jobId = {},
                                 std::optional<WeaponGrade> grade = {}) const;

    /// None for Starter and Legendary.
    [[nodiscard]] static std::optional<WeaponGrade> NextGrade(WeaponGrade grade);
    [[nodiscard]] int FusionCost(WeaponGrade grade) const;
    [[nodiscard]] int SpareCount(std::string_view jobId, WeaponGrade grade) const;
    /// Whether such a fusion exists at all, whatever the player holds.
    [[nodiscard]] bool HasFusion(std::string_view jobId, WeaponGrade grade) const;
    [[nodiscard]] bool CanFuse(std::string_view jobId, WeaponGrade grade) const;

    /// Drains the weapons with the most spares first. The roll is taken even when the fusion is refused.
    std::optional<FusionResult> Fuse(std::string_view jobId, WeaponGrade grade, RandomSource& random);
    std::optional<FusionResult> Fuse(std::string_view jobId, WeaponGrade grade, double pickRoll);

private:
    [[nodiscard]] std::vector<const WeaponInfo*> WeaponsOf(std::string_view jobId, WeaponGrade grade) const;

    WeaponBook& _book;
    std::map<WeaponGrade, WeaponGradeInfo> _grades;
};

} // namespace Noruk::Core
