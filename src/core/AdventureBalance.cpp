#include "core/AdventureBalance.h"

#include "base/Math.h"
#include "core/CheckRange.h"

#include <algorithm>
#include <tuple>

namespace Noruk::Core {

namespace {

/// The raid tiers, the tracks and the shop check their own values afterwards, as they are built.
BalanceValues Checked(const BalanceValues& values) {
    CheckRange(values.EnhanceAttackPerLevel >= 0, "enhanceAttackPerLevel");
    std::ignore = WeaponEnhance::ParseChances(values.EnhanceSuccessChancesText);
    CheckRange(IsChance(values.PetTicketBattlePetChance), "petTicketBattlePetChance");
    CheckRange(values.RaidSecondsPerJob >= 0, "raidSecondsPerJob");
    CheckRange(values.RaidDailyEntries >= 0, "raidDailyEntries");
    CheckRange(values.RaidGoldPerBossHp >= 0, "raidGoldPerBossHp");
    CheckRange(values.RaidGoldMaxBossHp >= 0, "raidGoldMaxBossHp");
    CheckRange(values.PetEffectPerLevel >= 0, "petEffectPerLevel");
    CheckRange(values.PetMaxLevel >= 0, "petMaxLevel");
    CheckRange(IsChance(values.EggDropChance), "eggDropChance");
    CheckRange(IsChance(values.EggEliteDropChance), "eggEliteDropChance");
    CheckRange(values.EggHatchPresses >= 1, "eggHatchPresses");
    CheckRange(values.BattlePetPowerBase >= 0, "battlePetPowerBase");
    CheckRange(values.BattlePetPowerPerOrder >= 0, "battlePetPowerPerOrder");
    CheckRange(values.BattlePetPowerPerLevel >= 0, "battlePetPowerPerLevel");
    CheckRange(values.BattlePetCodexBonus >= 0, "battlePetCodexBonus");
    CheckRange(IsChance(values.ClickCritBonus), "clickCritBonus");
    CheckRange(IsChance(values.ClickSkillProcChance), "clickSkillProcChance");
    CheckRange(values.ClickCritDamage >= 1, "clickCritDamage");
    CheckRange(values.StepsBetweenMonsters >= 0, "stepsBetweenMonsters");
    CheckRange(values.MonsterBaseHp > 0, "monsterBaseHp");
    CheckRange(values.MonsterHpStagePower >= 0, "monsterHpStagePower");
    CheckRange(values.BossHpMultiplier > 0, "bossHpMultiplier");
    CheckRange(values.ExpStagePower >= 0, "expStagePower");
    CheckRange(values.BossExpMultiplier >= 0, "bossExpMultiplier");
    CheckRange(values.GoldPerMonster >= 0, "goldPerMonster");
    CheckRange(values.GoldStagePower >= 0, "goldStagePower");
    CheckRange(values.BossGoldMultiplier >= 0, "bossGoldMultiplier");
    CheckRange(values.FieldKillsPerBoss >= 0, "fieldKillsPerBoss");
    CheckRange(values.BossAttackLimit >= 0, "bossAttackLimit");
    CheckRange(values.BossTimeLimitSeconds >= 0, "bossTimeLimitSeconds");
    CheckRange(values.BossFirstClearGoldPerStage >= 0, "bossFirstClearGoldPerStage");
    CheckRange(values.HeroBaseDamage > 0, "heroBaseDamage");
    CheckRange(values.ExpToLevelBase >= 0, "expToLevelBase");
    CheckRange(values.SkillCooldownBase >= 1, "skillCooldownBase");
    CheckRange(values.SkillCooldownPerStage >= 0, "skillCooldownPerStage");
    CheckRange(values.SkillDamageScale > 0, "skillDamageScale");
    CheckRange(IsChance(values.WeaponBoxDropChance), "weaponBoxDropChance");
    CheckRange(IsChance(values.WeaponBoxEliteDropChance), "weaponBoxEliteDropChance");
    CheckRange(IsChance(values.WeaponBoxDropChancePerStage), "weaponBoxDropChancePerStage");
    CheckRange(values.OfflineMaxHours >= 0, "offlineMaxHours");
    CheckRange(values.MonsterAttackEveryHits >= 0, "monsterAttackEveryHits");
    CheckRange(values.MonsterAttackStackLoss >= 0, "monsterAttackStackLoss");
    CheckRange(values.EliteAttackStackLoss >= 0, "eliteAttackStackLoss");
    CheckRange(values.PetGachaCost >= 0, "petGachaCost");
    CheckRange(values.PetGachaCostGrowth >= 1, "petGachaCostGrowth");
    CheckRange(IsChance(values.PetCodexShare), "petCodexShare");
    CheckRange(values.MasteryMaxLevel >= 0, "masteryMaxLevel");
    CheckRange(values.MasteryExpBase >= 1, "masteryExpBase");
    CheckRange(values.MasteryExpGrowth >= 1, "masteryExpGrowth");
    CheckRange(IsChance(values.MasteryCodexShare), "masteryCodexShare");
    return values;
}

} // namespace

AdventureBalance::AdventureBalance(const BalanceValues& values)
    : BalanceValues(Checked(values)),
      EnhanceSuccessChances(WeaponEnhance::ParseChances(EnhanceSuccessChancesText)),
      RaidRankRewards(Core::RaidRankRewards::Parse(RaidRankRewardsText)),
      DropUpgrade(DropUpgradeStep, DropUpgradeMaxMultiplier, DropUpgradeCostBase, DropUpgradeCostGrowth),
      IdleUpgrade(IdleSecondsPerStack, IdleUpgradeSecondsStep, IdleUpgradeMinSeconds, IdleUpgradeCostBase,
                  IdleUpgradeCostGrowth),
      AttackUpgrade(AttackUpgradeStep, AttackUpgradeCostBase, AttackUpgradeCostGrowth),
      CritUpgrade(CritUpgradeStep, CritUpgradeMaxBonus, CritUpgradeDamage, CritUpgradeCostBase, CritUpgradeCostGrowth),
      MoveUpgrade(StepsBetweenMonsters, MoveUpgradeMinSteps < 0 ? StepsBetweenMonsters : MoveUpgradeMinSteps,
                  MoveUpgradeCostBase, MoveUpgradeCostGrowth),
      WeaponBoxShop(WeaponBoxCost) {}

AdventureBalance AdventureBalance::Parse(std::string_view csvText) {
    return AdventureBalance(Read(csvText));
}

int AdventureBalance::SkillCooldownPresses(const SkillInfo& skill) const {
    return Base::SaturatingAdd(SkillCooldownBase,
                               Base::SaturatingMultiply(std::max(0, skill.CooldownStages), SkillCooldownPerStage));
}

Raid AdventureBalance::NewRaid(std::vector<std::string> jobIds) const {
    return {std::move(jobIds), RaidSecondsPerJob};
}

RaidLedger AdventureBalance::NewRaidLedger(const RaidRecords& saved) const {
    return {RaidDailyEntries, RaidGoldPerBossHp, RaidGoldMaxBossHp, saved};
}

PetBook AdventureBalance::NewPetBook(std::vector<PetInfo> pets, const IdEntries<int>& savedCopies) const {
    return {std::move(pets), savedCopies, PetEffectPerLevel, PetMaxLevel};
}

BattlePetBook AdventureBalance::NewBattlePetBook(std::vector<BattlePetInfo> pets, const SavedBattlePets& saved) const {
    const BattlePetRules rules{
        .HatchPresses = EggHatchPresses,
        .PowerBase = BattlePetPowerBase,
        .PowerPerOrder = BattlePetPowerPerOrder,
        .PowerPerLevel = BattlePetPowerPerLevel,
        .CodexBonusPer = BattlePetCodexBonus,
    };
    return {std::move(pets), saved, rules};
}

WeaponMastery AdventureBalance::NewMastery(std::span<const WeaponInfo> weapons,
                                           const IdEntries<std::int64_t>& savedExp) const {
    return {weapons, savedExp, MasteryMaxLevel, MasteryExpBase, MasteryExpGrowth};
}

WeaponEnhance AdventureBalance::NewEnhance(std::span<const WeaponInfo> weapons,
                                           const IdEntries<int>& savedLevels) const {
    return {EnhanceSuccessChances, EnhanceAttackPerLevel, weapons, savedLevels};
}

} // namespace Noruk::Core
