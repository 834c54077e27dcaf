#pragma once

#include "core/Adventure.h"
#include "core/WeaponCodex.h"
#include "core/WeaponEnhance.h"
#include "core/WeaponGacha.h"
#include "core/WeaponMastery.h"

#include <span>
#include <string>
#include <string_view>

namespace Noruk::Game {

/// All that the Weapon page reads. A pointer is null, and the job list empty, until it is bound. Every weapon named
/// here is one of the book's own.
struct WeaponModel {
    const Core::WeaponBook& Book;
    const Core::WeaponGacha& Gacha;
    const Core::Adventure& Adventure;
    std::span<const Core::JobInfo> Jobs;
    const Core::WeaponCodex* Codex = nullptr; ///< Bound with the jobs.
    const Core::WeaponEnhance* Enhance = nullptr;
    const Core::WeaponMastery* Mastery = nullptr;
    double MasteryShare = 0; ///< Of a weapon that is not equipped.

    const Core::WeaponInfo* Equipped = nullptr;
    int MasteryLevels = -1;
    std::int64_t EquippedExp = -1;

    [[nodiscard]] bool HasJobs() const { return !Jobs.empty(); }
    /// The id of the job whose weapons the page shows.
    [[nodiscard]] const std::string& JobFilter() const { return Equipped ? Equipped->HeroId : Adventure.State().Job(); }
    /// Without jobs, every weapon is.
    [[nodiscard]] bool IsOfJob(const Core::WeaponInfo& weapon) const {
        return !HasJobs() || weapon.HeroId == JobFilter();
    }
    /// Of `JobFilter`; 0 when the list lacks it.
    [[nodiscard]] int JobIndex() const;
    /// The id itself for an unknown job.
    [[nodiscard]] std::string JobName(std::string_view id) const;
    [[nodiscard]] int JobLevel(std::string_view id) const;

    [[nodiscard]] int IndexOfWeapon(const Core::WeaponInfo& weapon) const {
        return static_cast<int>(&weapon - Book.All().data());
    }
    [[nodiscard]] int EnhanceLevel(const Core::WeaponInfo& weapon) const {
        return Enhance ? Enhance->LevelOf(weapon) : 0;
    }
};

} // namespace Noruk::Game
