#include "support/FixtureTables.h"

#include "base/Errors.h"
#include "base/Format.h"

namespace Noruk::Testing {

namespace {

constexpr auto Balance = R"(key,value
stepsBetweenMonsters,3
monsterBaseHp,30
monsterHpStagePower,1
monsterAttackEveryHits,3
monsterAttackStackLoss,2
eliteAttackStackLoss,5
fieldKillsPerBoss,2
bossHpMultiplier,2
bossAttackLimit,10
bossTimeLimitSeconds,30
bossFirstClearGoldPerStage,100
heroBaseDamage,10
heroDamagePerLevel,0.1
skillCooldownBase,8
skillCooldownPerStage,2
skillDamageScale,1
clickCritBonus,0
clickSkillProcChance,0
clickCritDamage,1.5
expPerMonster,1
expStagePower,1
bossExpMultiplier,3
expToLevelBase,9
goldPerMonster,2
goldStagePower,1
bossGoldMultiplier,5
weaponBoxDropChance,0
weaponBoxEliteDropChance,0
weaponBoxDropChancePerStage,0
eggDropChance,0
eggEliteDropChance,0
idleSecondsPerStack,10
offlineMaxHours,8
idleUpgradeSecondsStep,1
idleUpgradeMinSeconds,3
idleUpgradeCostBase,100
idleUpgradeCostGrowth,1.5
attackUpgradeStep,0.5
attackUpgradeCostBase,100
attackUpgradeCostGrowth,1.5
critUpgradeStep,0.1
critUpgradeMaxBonus,0.3
critUpgradeDamage,2
critUpgradeCostBase,100
critUpgradeCostGrowth,1.5
dropUpgradeStep,0.1
dropUpgradeMaxMultiplier,2
dropUpgradeCostBase,100
dropUpgradeCostGrowth,1.5
moveUpgradeMinSteps,1
moveUpgradeCostBase,100
moveUpgradeCostGrowth,1.5
weaponBoxCost,500
masteryMaxLevel,5
masteryExpBase,10
masteryExpGrowth,1.25
masteryCodexShare,0.5
enhanceSuccessChances,1;0.5;0
enhanceAttackPerLevel,0.1
petGachaCost,1000
petGachaCostGrowth,2
petEffectPerLevel,0.5
petMaxLevel,5
petCodexShare,0.5
petTicketBattlePetChance,0
eggHatchPresses,100
battlePetPowerBase,0.2
battlePetPowerPerOrder,0.5
battlePetPowerPerLevel,0.1
battlePetCodexBonus,0.05
raidSecondsPerJob,20
raidDailyEntries,3
raidGoldPerBossHp,100
raidGoldMaxBossHp,3
raidRankRewards,1:10;2-3:5
lotteryPrice,100
lotteryMultiplier,8
)";

constexpr auto Monsters =
    R"(order,spriteId,name,footMargin,headMargin,bossSpriteId,bossName,bossFootMargin,bossHeadMargin
1,slime,슬라임,4,10,slime+,큰 슬라임,4,6
2,bat,박쥐,4,10,bat+,큰 박쥐,4,6
3,golem,골렘,4,10,golem+,큰 골렘,4,6
)";

constexpr auto MonsterNames = R"(id,name
slime+,슬라임 왕
)";

constexpr auto Jobs = R"(id,name,basicDamage,skillDamage,skillCooldown,critChance,critDamage
knight,기사,,,,,
mage,마법사,0.5,2,0.5,,
rogue,도적,,,,0.25,3
)";

constexpr auto Skills = R"(id,heroId,name,grade,element,power,cooldownStages,hits
slash,knight,베기,Basic,None,2,0,1
storm,knight,폭풍,Ultimate,Wind,5,2,3
bolt,mage,불덩이,Normal,Fire,3,1,1
stab,rogue,찌르기,Basic,Dark,2,0,2
)";

constexpr auto Weapons =
    R"(id,name,heroId,skinId,skillId,element,grade,attack,masteryEffect,masteryValue,masteryEffect2,masteryValue2
stick,막대기,knight,,slash,,Starter,,,,,
sword,검,knight,sword,slash,,Common,0.1,Attack,0.1,,
axe,도끼,knight,axe,slash,Fire,Common,0.1,KillGold,0.2,,
spear,창,knight,spear,slash,,Uncommon,0.2,,,,
hammer,망치,knight,hammer,storm,,Rare,0.3,,,,
glaive,언월도,knight,glaive,storm,,Epic,0.5,,,,
sunblade,태양검,knight,sunblade,storm,,Legendary,0.8,Attack,0.5,BossTime,10
twig,나뭇가지,mage,,bolt,,Starter,,,,,
wand,지팡이,mage,wand,bolt,Water,Common,0.1,Exp,0.2,,
orb,수정구,mage,orb,bolt,,Epic,0.5,,,,
knife,단검,rogue,,stab,,Starter,,,,,
)";

constexpr auto WeaponGrades = R"(grade,name,weight,codexBonus,fusionCost
Starter,기본,0,0,0
Common,일반,50,0.01,3
Uncommon,고급,20,0.02,3
Rare,희귀,15,0.03,3
Epic,영웅,10,0.04,3
Legendary,전설,5,0.05,0
)";

constexpr auto PetGacha = R"(id,grade,effect,value
Cat,Starter,,
Dog,Common,Attack,0.1
Bird,Common,KillGold,0.2
Ghost,Rare,IdleSpeed,0.5
)";

constexpr auto PetGrades = R"(grade,name,weight
Starter,기본,0
Common,일반,75
Rare,희귀,25
)";

constexpr auto Pets = R"(id,footMargin
Cat,4
Dog,6
Bird,4
Ghost,4
)";

// The golem is no battle pet.
constexpr auto BattlePets = R"(id,name,order,footMargin,headMargin
slime,슬라임,1,4,18
bat,박쥐,3,4,18
)";

constexpr auto BattlePetPassives = R"(id,effect,value
bat,Exp,0.5
)";

} // namespace

FixtureTables::FixtureTables()
    : _tables{
          {"Balance", Balance},
          {"Monsters", Monsters},
          {"MonsterNames", MonsterNames},
          {"Jobs", Jobs},
          {"Skills", Skills},
          {"Weapons", Weapons},
          {"WeaponGrades", WeaponGrades},
          {"PetGacha", PetGacha},
          {"PetGrades", PetGrades},
          {"Pets", Pets},
          {"BattlePets", BattlePets},
          {"BattlePetPassives", BattlePetPassives},
      } {}

std::string FixtureTables::operator()(std::string_view name) const {
    const auto found = _tables.find(name);
    if (found == _tables.end()) {
        throw Base::MissingKeyError(Base::Format("No fixture table {0}", name));
    }
    return found->second;
}

FixtureTables& FixtureTables::Set(std::string_view name, std::string text) {
    _tables[std::string(name)] = std::move(text);
    return *this;
}

FixtureTables& FixtureTables::SetBalance(std::string_view key, std::string_view value) {
    std::string& balance = _tables["Balance"];
    if (balance.find(Base::Format("\n{0},", key)) == std::string::npos) {
        throw Base::MissingKeyError(Base::Format("No balance key {0}", key));
    }
    balance += Base::Format("{0},\"{1}\"\n", key, value); // The later of two rows counts.
    return *this;
}

} // namespace Noruk::Testing
