#include "core/Adventure.h"
#include "support/FixtureTables.h"
#include "support/ScriptedRandom.h"

#include <gmock/gmock.h>

#include <limits>

namespace Noruk::Core {

namespace {

constexpr int MaxInt = std::numeric_limits<int>::max();
constexpr std::int64_t MaxInt64 = std::numeric_limits<std::int64_t>::max();

/// The knight hits for 10; a monster has 30 health a stage, and a boss twice that after two field kills.
class Fight : public testing::Test {
protected:
    /// Starts, or starts over, from `values` and `saved` as they are now.
    Adventure& Start(std::string_view job = "knight") {
        _adventure.reset();
        _balance.emplace(values);
        _adventure.emplace(*_balance, roster, saved, random, JobInfo::Parse(tables("Jobs")));
        _adventure->SetJob(job);
        return *_adventure;
    }

    /// Starts in front of a stage's boss.
    Adventure& StartAtBoss(int stage) {
        saved.SetLevel(1);
        saved.Stage = stage;
        saved.BossActive = true;
        return Start();
    }

    PressResult PressUntil(PressResultKind kind, bool clicked = false) {
        for (int press = 0; press < 100; ++press) {
            if (const PressResult result = _adventure->Press(clicked); result.Kind == kind) {
                return result;
            }
        }
        ADD_FAILURE() << "No such result";
        return {};
    }
    PressResult Hit(bool clicked = false) { return PressUntil(PressResultKind::Hit, clicked); }
    PressResult Kill() { return PressUntil(PressResultKind::Kill); }

    /// One letter a press: Walk, hit, Skill, Kill.
    std::string Play(int presses) {
        std::string story;
        for (; presses > 0; --presses) {
            const PressResult result = _adventure->Press(false);
            story += result.Skill != nullptr ? 'S' : "WhK"[static_cast<int>(result.Kind)];
        }
        return story;
    }

    const Testing::FixtureTables tables;
    const MonsterRoster roster = MonsterRoster::Parse(tables("Monsters"));
    const SkillInfo slash{.Id = "slash", .Power = 2};
    const SkillInfo storm{.Id = "storm", .Power = 5, .CooldownStages = 1};
    BalanceValues values = BalanceValues::Read(tables("Balance"));
    AdventureState saved;
    Testing::ScriptedRandom random;

private:
    std::optional<AdventureBalance> _balance;
    std::optional<Adventure> _adventure;
};

} // namespace

TEST_F(Fight, FieldKillsBringTheBossAndItsFallOpensTheNextStage) {
    Adventure& adventure = Start();
    const AdventureState& state = adventure.State();
    const std::string_view upcoming[] = {"slime", "slime", "slime+", "bat", "bat", "bat+"};
    for (int ahead = 0; ahead < 6; ++ahead) {
        EXPECT_EQ(adventure.UpcomingMonster(ahead).SpriteId, upcoming[ahead]);
    }

    EXPECT_EQ(Play(12), "WWWhhKWWWhhK");
    EXPECT_TRUE(state.BossActive);
    EXPECT_EQ(state.MonsterHp, 60);
    EXPECT_EQ(adventure.Press(false).Target, &roster.Boss(1));

    const PressResult kill = Kill();
    EXPECT_EQ(kill.Target, &roster.Boss(1));
    EXPECT_TRUE(kill.StageCleared);
    EXPECT_EQ(kill.ExpGained, 3);
    EXPECT_EQ(kill.FirstClearGold, 100);
    EXPECT_EQ(kill.GoldGained, 110);
    EXPECT_EQ(std::tie(state.Stage, state.BestStage, state.Kills, state.TotalSteps, state.MonsterNumber),
              std::tuple(2, 1, 3, 9, 3));
    EXPECT_EQ(random.Taken(), 0) << "nothing here could have succeeded";

    adventure.Modifiers().StepsReduction = 5;
    ASSERT_TRUE(adventure.SelectStage(0));
    EXPECT_EQ(Play(11), "hhKhhKhhhhh");
    EXPECT_EQ(Kill().GoldGained, 10) << "a first clear pays once";
}

TEST_F(Fight, WithoutAutoBossFieldMonstersKeepComing) {
    Adventure& adventure = Start();
    adventure.SetAutoBoss(false);
    Play(24);
    EXPECT_FALSE(adventure.State().BossActive);
    EXPECT_EQ(adventure.State().FieldKills, 2);
    EXPECT_FALSE(adventure.UpcomingMonster(1).IsElite);

    adventure.SetAutoBoss(true);
    Kill();
    EXPECT_TRUE(adventure.State().BossActive);
}

TEST_F(Fight, TheLastPressOfTheBudgetKillsTheBossOrLetsItEscape) {
    values.BossAttackLimit = 6;
    StartAtBoss(1);
    EXPECT_EQ(Play(6), "hhhhhK");

    Adventure& adventure = StartAtBoss(2);
    Play(4);
    EXPECT_FALSE(Hit().BossEscaped);
    EXPECT_TRUE(Hit().BossEscaped);
    EXPECT_EQ(&adventure.CurrentMonster(), &roster.Normal(2));
    EXPECT_EQ(adventure.State().MonsterHp, 60);
}

TEST_F(Fight, TheBossTimerRunsOnlyFaceToFace) {
    Adventure& adventure = Start();
    adventure.Modifiers().BossTimeBonus = 5;
    Play(12);
    EXPECT_EQ(adventure.Tick(100), nullptr);
    Play(3);
    EXPECT_EQ(adventure.Tick(-100), nullptr);
    EXPECT_EQ(adventure.Tick(34), nullptr);
    EXPECT_EQ(adventure.Tick(1), &roster.Boss(1));
    EXPECT_FALSE(adventure.State().BossActive);
    EXPECT_EQ(adventure.State().FieldKills, 0);
}

TEST_F(Fight, SelectingAStageStaysWithinWhatIsOpen) {
    saved.BestStage = 4;
    Adventure& adventure = StartAtBoss(2);
    EXPECT_FALSE(adventure.SelectStage(2));
    EXPECT_TRUE(adventure.State().BossActive);
    EXPECT_TRUE(adventure.SelectStage(99));
    EXPECT_EQ(adventure.State().Stage, 5);
    EXPECT_EQ(adventure.State().MonsterHp, 150);
}

TEST_F(Fight, EveryThirdSurvivedHitCostsGold) {
    Start();
    EXPECT_EQ(Kill().StacksLost, 0);
    EXPECT_EQ(Hit().StacksLost, 0) << "a new monster counts anew";

    StartAtBoss(9).Modifiers().CounterLossMultiplier = 0.5;
    for (const int lost : {0, 0, 2, 0, 0, 3}) {
        EXPECT_EQ(Hit().StacksLost, lost);
    }
}

TEST_F(Fight, ScaledRewardsCarryTheirFractions) {
    values.FieldKillsPerBoss = 0;
    Start().Modifiers() = {.ExpMultiplier = 1.5, .GoldMultiplier = 1.125};
    for (const auto& rewards : {std::pair(1, 2), {2, 2}, {1, 2}, {2, 3}}) {
        const PressResult kill = Kill();
        EXPECT_EQ(kill.ExpGained, rewards.first);
        EXPECT_EQ(kill.GoldGained, rewards.second);
    }
}

TEST_F(Fight, TheLevelsOfEveryJobRaiseTheDamage) {
    values.ExpPerMonster = 45; // 10 + 11 + 12, and one short of the next.
    Adventure& adventure = Start();
    EXPECT_EQ(adventure.PlayerLevel(), 3);
    EXPECT_EQ(Kill().LevelsGained, 3);
    EXPECT_EQ(adventure.State().Exp(), 12);
    EXPECT_EQ(adventure.ExpToNextLevel(), 13);
    EXPECT_EQ(adventure.HeroDamage(), 13);

    adventure.SetJob("mage");
    EXPECT_EQ(adventure.State().Level(), 1);
    EXPECT_EQ(adventure.DamageLevel(), 4);
    EXPECT_EQ(adventure.DamageAt(1), 5);
    EXPECT_EQ(adventure.SkillDamage(slash), 52);

    adventure.Modifiers() = {.DamageMultiplier = 0.25, .WeaponAttackMultiplier = 2};
    EXPECT_EQ(adventure.DamageAt(1), 3) << "2.5 rounds away from zero";
}

TEST_F(Fight, ASkillIsReadyAfterLoadingButNotAfterAChange) {
    values.MonsterBaseHp = 1000;
    Adventure& adventure = Start();
    adventure.SetSkill(slash);
    EXPECT_EQ(Play(11), "WWWShhhhhhh");
    const PressResult cast = Hit();
    EXPECT_EQ(cast.Damage, 20);

    adventure.SetSkill(storm);
    EXPECT_EQ(Play(10), "hhhhhhhhhS");
    EXPECT_EQ(*cast.Skill, slash) << "an old result keeps its skill";

    adventure.SetJob("mage");
    EXPECT_EQ(adventure.SkillCooldownPresses(storm), 8) << "never below the base";
    EXPECT_EQ(adventure.SkillCooldownPresses({.CooldownStages = 10}), 14);
}

TEST_F(Fight, RollsForProcCritBoxAndEggInThatOrder) {
    values.MonsterBaseHp = 45;
    values.ClickSkillProcChance = 0.2;
    values.ClickCritBonus = 0.4;
    values.WeaponBoxDropChance = 0.6;
    values.EggDropChance = 0.8;
    Adventure& adventure = Start();
    adventure.SetSkill(slash);
    EXPECT_FALSE(Hit(true).SkillProc);
    EXPECT_EQ(random.Taken(), 1) << "a skill that is due needs no proc roll";

    random.Add({0.1, 0.3, 0.5, 0.7});
    const PressResult kill = adventure.Press(true);
    EXPECT_TRUE(kill.SkillProc && kill.Critical && kill.BoxDropped && kill.EggDropped);
    EXPECT_EQ(kill.Damage, 30);
    EXPECT_EQ(adventure.SkillCooldownLeft(), 7) << "a proc leaves the cooldown running";
}

TEST_F(Fight, ACriticalHitTakesTheBestMultiplierOnOffer) {
    const struct {
        std::string_view job;
        double bonus, clickBonus;
        std::int64_t damage;
    } cases[] = {
        {"knight", 0, 0, 10},
        {"knight", 0, 0.1, 15},
        {"knight", 0.1, 0.1, 20},
        {"rogue", 0.1, 0.1, 30},
    };
    for (const auto& [job, bonus, clickBonus, damage] : cases) {
        values.MonsterBaseHp = 1000;
        values.ClickCritBonus = clickBonus;
        random = {0.0};
        Start(job).Modifiers() = {.BattlePetPower = 0.5, .CritChanceBonus = bonus};
        const PressResult hit = Hit(true);
        EXPECT_EQ(hit.Damage, damage) << job;
        EXPECT_EQ(hit.PetDamage, 5);
    }
}

TEST_F(Fight, ARaidStrikeHitsABossAndLeavesTheStageAlone) {
    Adventure& adventure = Start();
    adventure.Modifiers().BossDamageMultiplier = 1.5;
    EXPECT_EQ(adventure.RaidStrike(roster.Boss(3), false).PetDamage, 0);

    adventure.Modifiers().BattlePetPower = 0.5;
    adventure.SetSkill(storm);
    const PressResult hit = adventure.RaidStrike(roster.Boss(3), false);
    EXPECT_EQ(std::tie(hit.Kind, hit.Damage, hit.PetDamage, hit.Target),
              std::tuple(PressResultKind::Hit, 75, 8, &roster.Boss(3)));
    EXPECT_EQ(adventure.State().MonsterHp, 30);
    EXPECT_EQ(Play(5), "WWWhK") << "the pet's 5 count, the boss bonus does not";
}

TEST_F(Fight, RecommendsTheHighestStageWhoseBossIsSureToFall) {
    values.BossAttackLimit = 0;
    saved.BestStage = 50;
    Adventure& adventure = StartAtBoss(1);
    adventure.SetSkill(slash);
    adventure.Modifiers().BattlePetPower = 0.3;
    EXPECT_EQ(adventure.BossLimitDamage(), 27 * 10 + 3 * 20 + 30 * 3);
    EXPECT_EQ(adventure.RecommendedStage(), 7);
    EXPECT_TRUE(adventure.CanSurelyBeatBoss(7));
    EXPECT_FALSE(adventure.CanSurelyBeatBoss(8));

    adventure.Modifiers().PressesPerSecond = 0;
    EXPECT_EQ(adventure.BossAttacksInLimit(), 3);
    EXPECT_EQ(adventure.RecommendedStage(), 1);

    values.BossTimeLimitSeconds = 0;
    EXPECT_EQ(Start().RecommendedStage(), 51);
    values.BossTimeLimitSeconds = 30;
    values.BossAttackLimit = 10;
    EXPECT_EQ(Start().BossAttacksInLimit(), 10);
}

TEST_F(Fight, AStagesNumbersGrowByTheirPowers) {
    values.MonsterHpStagePower = 2;
    values.GoldStagePower = 0.5;
    values.WeaponBoxDropChance = 0.125;
    values.WeaponBoxEliteDropChance = 0.5;
    values.WeaponBoxDropChancePerStage = 0.25;
    Adventure& adventure = Start();
    adventure.Modifiers().DropChanceMultiplier = 2;
    EXPECT_EQ(adventure.MonsterMaxHp(3, true), 540);
    EXPECT_EQ(adventure.MonsterMaxHp(-3, false), 30);
    EXPECT_EQ(adventure.GoldFor(3, true), 15) << "3.46 is rounded before the boss's factor";
    EXPECT_EQ(adventure.BoxDropChance(3, false), 0.75);
    EXPECT_EQ(adventure.BoxDropChance(3, true), 1);

    values.GoldPerMonster = 0;
    EXPECT_EQ(Start().GoldFor(3, true), 0);
}

TEST_F(Fight, ASaveWithoutLevelsStartsFreshButKeepsItsChoices) {
    saved.Stage = 12;
    saved.BossActive = true;
    saved.Kills = 5;
    saved.AutoBoss = false;
    saved.Progress("mage") = {0, -1};
    const AdventureState& state = Start().State();
    EXPECT_EQ(std::tie(state.Stage, state.BossActive, state.Kills, state.MonsterHp, state.AutoBoss),
              std::tuple(1, false, 0, 30, false));
    EXPECT_THAT(state.Jobs().at("mage"), testing::FieldsAre(1, 0)) << "else the next start repairs it";
}

TEST_F(Fight, ADamagedSaveIsBroughtIntoRange) {
    saved.Progress("mage") = {-4, -1};
    saved.BestStage = 3;
    saved.FieldKills = 99;
    saved.StepsToMonster = 99;
    saved.Kills = -1;
    saved.MonsterHp = 721;
    const AdventureState& state = StartAtBoss(12).State();
    EXPECT_EQ(std::tie(state.BestStage, state.FieldKills, state.StepsToMonster, state.Kills, state.MonsterHp),
              std::tuple(11, 2, 3, 0, 720));
    EXPECT_THAT(state.Jobs().at("mage"), testing::FieldsAre(1, 0));

    const struct {
        int attacks;
        double seconds;
        int attacksAfter;
        double secondsAfter;
    } bosses[] = {
        {4, 90, 4, 90},
        {11, 91, 10, 30},
        {0, 0, 10, 30},
        {-1, std::numeric_limits<double>::quiet_NaN(), 10, 30},
    };
    for (const auto& [attacks, seconds, attacksAfter, secondsAfter] : bosses) {
        saved.BossAttacksLeft = attacks;
        saved.BossTimeLeft = seconds;
        const AdventureState& boss = StartAtBoss(0).State();
        EXPECT_EQ(std::tie(boss.Stage, boss.BossAttacksLeft, boss.BossTimeLeft),
                  std::tuple(1, attacksAfter, secondsAfter));
    }

    values.FieldKillsPerBoss = 0;
    EXPECT_FALSE(StartAtBoss(1).State().BossActive);
}

TEST_F(Fight, TheLargestSaveNeitherOverflowsNorHangs) {
    values.MonsterHpStagePower = 9;
    values.BossFirstClearGoldPerStage = MaxInt64;
    saved.SetExp(MaxInt64);
    saved.Kills = MaxInt64;
    saved.Progress("mage").Level = MaxInt;
    Adventure& adventure = StartAtBoss(MaxInt);
    EXPECT_EQ(adventure.RecommendedStage(), 8) << "ten hits of 2 ^ 31 against 60 × stage ^ 9";

    adventure.Modifiers() = {.DamageMultiplier = 1e300, .BattlePetPower = 1};
    EXPECT_EQ(Kill().GoldGained, MaxInt64);
    EXPECT_EQ(adventure.State().Level(), MaxInt);
    EXPECT_EQ(adventure.State().Kills, MaxInt64);
    EXPECT_EQ(adventure.RecommendedStage(), MaxInt);
}

TEST_F(Fight, WithoutJobsTheSavedLevelsCount) {
    const AdventureBalance balance(values);
    saved.Progress("a").Level = 4;
    saved.Progress("b").Level = 3;
    EXPECT_EQ(Adventure(balance, roster, saved, random).DamageLevel(), 6);

    Adventure withIds(balance, roster, saved, random, std::vector<std::string>{"a", "c"});
    withIds.SetJob("a");
    EXPECT_EQ(withIds.PlayerLevel(), 5);
    EXPECT_EQ(withIds.CurrentJob(), nullptr);
}

} // namespace Noruk::Core
