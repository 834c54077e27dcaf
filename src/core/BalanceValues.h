#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Noruk::Core {

/// The table "Balance" as it is written, one field per key, in reading order. Nothing here has been range-checked:
/// AdventureBalance does that. The zeros are not defaults; every key must be in the table.
struct BalanceValues {
    int StepsBetweenMonsters = 0;
    double MonsterBaseHp = 0;
    double MonsterHpStagePower = 0;
    double BossHpMultiplier = 0;
    double HeroBaseDamage = 0;
    double HeroDamagePerLevel = 0;
    int ExpPerMonster = 0;
    double ExpStagePower = 0;
    double BossExpMultiplier = 0;
    int ExpToLevelBase = 0;
    int SkillCooldownBase = 0;
    int SkillCooldownPerStage = 0;
    double SkillDamageScale = 0;
    double IdleSecondsPerStack = 0;
    double WeaponBoxDropChance = 0;
    double WeaponBoxEliteDropChance = 0;
    double OfflineMaxHours = 0;
    double IdleUpgradeSecondsStep = 0;
    double IdleUpgradeMinSeconds = 0;
    double IdleUpgradeCostBase = 0;
    double IdleUpgradeCostGrowth = 0;
    int MonsterAttackEveryHits = 0; ///< 0: monsters never strike back.
    int MonsterAttackStackLoss = 0;
    int EliteAttackStackLoss = 0;
    double DropUpgradeStep = 0;
    double DropUpgradeMaxMultiplier = 0;
    double DropUpgradeCostBase = 0;
    double DropUpgradeCostGrowth = 0;
    std::int64_t PetGachaCost = 0;
    int FieldKillsPerBoss = 0;       ///< 0: no bosses.
    int BossAttackLimit = 0;         ///< 0: no limit.
    double BossTimeLimitSeconds = 0; ///< 0: no limit.
    std::int64_t BossFirstClearGoldPerStage = 0;
    double WeaponBoxDropChancePerStage = 0;
    int GoldPerMonster = 0;
    double GoldStagePower = 0;
    double BossGoldMultiplier = 0;
    double AttackUpgradeStep = 0;
    double AttackUpgradeCostBase = 0;
    double AttackUpgradeCostGrowth = 0;
    int MoveUpgradeMinSteps = 0; ///< Negative: the walking track has nothing to sell.
    double MoveUpgradeCostBase = 0;
    double MoveUpgradeCostGrowth = 0;
    std::int64_t WeaponBoxCost = 0;
    double PetGachaCostGrowth = 0;
    double PetCodexShare = 0;
    int MasteryMaxLevel = 0;
    double MasteryExpBase = 0;
    double MasteryExpGrowth = 0;
    double MasteryCodexShare = 0;
    double ClickCritBonus = 0;
    double ClickSkillProcChance = 0;
    double ClickCritDamage = 0;
    double EggDropChance = 0;
    double EggEliteDropChance = 0;
    int EggHatchPresses = 0;
    double BattlePetPowerBase = 0;
    double BattlePetPowerPerOrder = 0;
    double BattlePetPowerPerLevel = 0;
    double BattlePetCodexBonus = 0;
    double PetEffectPerLevel = 0;
    int PetMaxLevel = 0; ///< 0: no cap.
    double RaidSecondsPerJob = 0;
    int RaidDailyEntries = 0;
    std::int64_t RaidGoldPerBossHp = 0;
    double RaidGoldMaxBossHp = 0; ///< 0: no cap.
    std::string RaidRankRewardsText;
    double PetTicketBattlePetChance = 0;
    double CritUpgradeStep = 0;
    double CritUpgradeMaxBonus = 0;
    double CritUpgradeDamage = 0;
    double CritUpgradeCostBase = 0;
    double CritUpgradeCostGrowth = 0;
    std::string EnhanceSuccessChancesText;
    double EnhanceAttackPerLevel = 0;

    /// Throws at the first key that is missing or does not parse.
    [[nodiscard]] static BalanceValues Read(std::string_view csvText);
};

} // namespace Noruk::Core
