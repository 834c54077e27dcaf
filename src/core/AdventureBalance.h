#pragma once

#include "core/BalanceValues.h"
#include "core/BattlePetBook.h"
#include "core/PetBook.h"
#include "core/Raid.h"
#include "core/RaidLedger.h"
#include "core/RaidRankRewards.h"
#include "core/SkillInfo.h"
#include "core/UpgradeTracks.h"
#include "core/WeaponBoxShop.h"
#include "core/WeaponEnhance.h"
#include "core/WeaponMastery.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Noruk::Core {

/// Every tuning number of the game, checked, with the rule objects that follow from them. Hold it const.
struct AdventureBalance : BalanceValues {
    /// Throws for the first value that is out of its range.
    explicit AdventureBalance(const BalanceValues& values);

    /// Reads the table "Balance".
    [[nodiscard]] static AdventureBalance Parse(std::string_view csvText);

    std::vector<double> EnhanceSuccessChances;
    Core::RaidRankRewards RaidRankRewards;
    Core::DropUpgrade DropUpgrade;
    Core::IdleUpgrade IdleUpgrade;
    Core::AttackUpgrade AttackUpgrade;
    Core::CritUpgrade CritUpgrade;
    Core::MoveUpgrade MoveUpgrade;
    Core::WeaponBoxShop WeaponBoxShop;

    /// A skill's cooldown before the job's factor.
    [[nodiscard]] int SkillCooldownPresses(const SkillInfo& skill) const;

    [[nodiscard]] Raid NewRaid(std::vector<std::string> jobIds) const;
    [[nodiscard]] RaidLedger NewRaidLedger(const RaidRecords& saved) const;
    [[nodiscard]] PetBook NewPetBook(std::vector<PetInfo> pets, const IdEntries<int>& savedCopies) const;
    [[nodiscard]] BattlePetBook NewBattlePetBook(std::vector<BattlePetInfo> pets, const SavedBattlePets& saved) const;
    /// The weapons must outlive the result.
    [[nodiscard]] WeaponMastery NewMastery(std::span<const WeaponInfo> weapons,
                                           const IdEntries<std::int64_t>& savedExp) const;
    [[nodiscard]] WeaponEnhance NewEnhance(std::span<const WeaponInfo> weapons,
                                           const IdEntries<int>& savedLevels) const;
};

} // namespace Noruk::Core
