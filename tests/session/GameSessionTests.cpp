#include "base/Errors.h"
#include "os/FileSystem.h"
#include "os/Process.h"
#include "session/GameSession.h"
#include "session/PetName.h"
#include "session/SaveJson.h"
#include "session/WidgetMenu.h"
#include "support/FixtureTables.h"
#include "support/Folders.h"
#include "support/ScriptedRandom.h"

#include <gmock/gmock.h>

namespace Noruk::Game {

namespace {

using Core::MailRewardKind;
using Core::WeaponGrade;

constexpr int MostInt = std::numeric_limits<int>::max();
constexpr std::int64_t MostGold = std::numeric_limits<std::int64_t>::max();
constexpr int Today = 20260310;

class Session : public testing::Test {
protected:
    GameSession& Start(WidgetSaveData save = {}, std::string_view startWeapon = {}) {
        auto rolls = std::make_unique<Testing::ScriptedRandom>();
        _rolls = rolls.get();
        return _session.emplace(std::move(save), Tables, PetDef::ParseAll(Tables("Pets")), startWeapon,
                                std::move(rolls));
    }
    void NextRolls(std::initializer_list<double> rolls) { _rolls->Add(rolls); }

    Testing::FixtureTables Tables;

private:
    std::optional<GameSession> _session;
    Testing::ScriptedRandom* _rolls = nullptr;
};

void PressTimes(GameSession& game, int times) {
    for (int i = 0; i < times; ++i) {
        game.Press(false);
    }
}

} // namespace

TEST_F(Session, StartsWithWhatTheSaveMayHave) {
    const struct {
        WidgetSaveData save;
        std::string_view option, weapon, pet;
    } cases[] = {
        {{}, "", "stick", "Cat"},
        {{.weaponId = "sword", .petId = "Dog"}, "", "stick", "Cat"},
        {{.weaponId = "wand", .weaponCopies = {{"wand", 1}}, .petId = "Dog", .petCopies = {{"Dog", 1}}},
         "",
         "wand",
         "Dog"},
        {{.heroId = "knight", .weaponSkin = "spear"}, "", "spear", "Cat"},
        {{.heroId = "mage"}, "nonsense", "twig", "Cat"},
        {{}, "sunblade", "sunblade", "Cat"},
    };
    for (const auto& [save, option, weapon, pet] : cases) {
        const GameSession& game = Start(save, option);
        EXPECT_EQ(game.Weapon().Id, weapon);
        EXPECT_EQ(game.Weapons().Owns(game.Weapon()), option != "sunblade") << weapon;
        EXPECT_EQ(game.Adventure().State().Job(), game.Weapon().HeroId);
        EXPECT_EQ(game.Pet().Id, pet);
        EXPECT_EQ(game.Adventure().State().Stage, 1);
        EXPECT_FALSE(game.Dirty());
    }
    EXPECT_THROW(GameSession({}, Tables, {}), Base::ArgumentError);
}

TEST_F(Session, KeepsTheRoadOfASaveWithABadStageOrVersion) {
    const struct {
        std::string_view text;
        int stage;
    } cases[] = {
        {R"({"stage":1e30,"bestStage":7,"level":3})", 1},
        {R"({"version":-7,"stage":4,"bestStage":7,"level":3})", 4},
    };
    for (const auto& [text, stage] : cases) {
        SCOPED_TRACE(text);
        WidgetSaveData save = SaveJson::Read(text).value();
        save.Migrate();
        GameSession& game = Start(save);
        game.CaptureSave();
        EXPECT_EQ(game.Save().stage, stage);
        EXPECT_EQ(game.Save().bestStage, 7);
    }
}

TEST_F(Session, FeedsEveryBonusIntoTheFight) {
    const GameSession& game = Start({.dropLevel = 2,
                                     .attackLevel = 2,
                                     .moveLevel = 1,
                                     .critLevel = 1,
                                     .weaponId = "sunblade",
                                     .weaponCopies = {{"sunblade", 1}},
                                     .weaponMastery = {{"sunblade", 1000}},
                                     .weaponEnhance = {{"sunblade", 2}},
                                     .petId = "Dog",
                                     .petCopies = {{"Dog", 1}, {"Ghost", 1}},
                                     .battlePetId = "bat",
                                     .battlePets = {{"bat", 1}}});
    const Core::CombatModifiers& modifiers = game.Adventure().Modifiers();
    EXPECT_DOUBLE_EQ(modifiers.DamageMultiplier, 1.05 * 1.05 * 2 * game.BonusTotals().AttackMultiplier());
    EXPECT_DOUBLE_EQ(game.BonusTotals().AttackMultiplier(), 1 + 0.1 + 0.5);
    EXPECT_DOUBLE_EQ(modifiers.WeaponAttackMultiplier, 1 + 0.8 * 1.2);
    EXPECT_DOUBLE_EQ(modifiers.DropChanceMultiplier, 1.2);
    EXPECT_DOUBLE_EQ(modifiers.CritChanceBonus, 0.1);
    EXPECT_DOUBLE_EQ(modifiers.ExpMultiplier, 1.5);
    EXPECT_DOUBLE_EQ(modifiers.BossTimeBonus, 10);
    EXPECT_DOUBLE_EQ(modifiers.BattlePetPower, game.BattlePets().PowerOf("bat"));
    EXPECT_EQ(modifiers.StepsReduction, 1);
    EXPECT_DOUBLE_EQ(game.IdleStacksPerSecond(), 0.1 * 1.25);
    EXPECT_EQ(game.MasteryLevels(), 5);
}

TEST_F(Session, SmoothsThePaceAndKeepsItThroughAPurchase) {
    GameSession& game = Start({.totalStacks = 100});
    const auto pace = [&] { return game.Adventure().Modifiers().PressesPerSecond; };
    game.Tick(1, 0);
    EXPECT_DOUBLE_EQ(pace(), 0.1);
    game.Tick(0, 5);
    game.Tick(3, 30);
    EXPECT_DOUBLE_EQ(pace(), 1);
    game.Tick(60, 120);
    ASSERT_TRUE(game.UpgradeAttack());
    EXPECT_DOUBLE_EQ(pace(), 2);
    EXPECT_FALSE(game.UpgradeIdle());
}

TEST_F(Session, LosesNoMoreGoldThanIsHeld) {
    Tables.SetBalance("monsterBaseHp", "9999").SetBalance("monsterAttackStackLoss", "10");
    GameSession& game = Start({.totalStacks = 4});
    PressTimes(game, 30);
    EXPECT_EQ(game.Save().lostStacks, 4);
}

TEST_F(Session, SaturatesBoxesAndGold) {
    Tables.SetBalance("weaponBoxDropChance", "1");
    GameSession& game = Start({.totalStacks = MostGold, .killGold = MostGold, .weaponBoxes = MostInt});
    game.CatchUp(3600);
    EXPECT_FALSE(game.BuyWeaponBox());
    EXPECT_EQ(game.Save().spentStacks, 0);
    EXPECT_EQ(game.Save().weaponBoxes, MostInt);
    EXPECT_EQ(game.Save().AvailableStacks(), MostGold);
    EXPECT_EQ(std::ssize(game.OpenBoxes(MostInt).Results), GameSession::MostBoxesAtOnce);
}

TEST_F(Session, CatchesUpToTheCapAndSumsItUp) {
    Tables.SetBalance("weaponBoxDropChance", "1").SetBalance("eggDropChance", "1");
    GameSession& game = Start({.killGold = 7, .weaponBoxes = 3});
    EXPECT_EQ(game.CatchUp(9).Gold, 0);
    EXPECT_FALSE(game.Dirty());

    const CatchUpSummary summary = game.CatchUp(1e9);
    EXPECT_EQ(summary.Gold, 8 * 360);
    EXPECT_EQ(game.Save().AvailableStacks(), 7 + summary.Gold + summary.KillGold - summary.GoldLost);
    EXPECT_EQ(game.Save().weaponBoxes, 3 + summary.Boxes);
    EXPECT_EQ(summary.Kills, game.Adventure().State().Kills);
    EXPECT_GT(summary.StageAfter, summary.StageBefore);
    EXPECT_GT(summary.Hatched, 0);
    EXPECT_EQ(game.BattlePets().LevelOf("slime") + game.BattlePets().LevelOf("bat"), summary.Hatched);
}

TEST_F(Session, DeploysTheFirstHatchlingAndThenOnlyAStrongerNewSpecies) {
    GameSession& game = Start();
    const auto hatch = [&](std::string_view species) {
        game.GrantEgg(*game.BattlePets().Find(species));
        PressTimes(game, 100);
        return game.BattlePet()->Id;
    };
    EXPECT_FALSE(game.DeployBattlePet(0));
    EXPECT_EQ(hatch("slime"), "slime");
    EXPECT_EQ(hatch("bat"), "bat");
    EXPECT_FALSE(game.DeployBattlePet(1));
    EXPECT_FALSE(game.DeployBattlePet(-1));
    EXPECT_TRUE(game.DeployBattlePet(0));
    EXPECT_EQ(hatch("bat"), "slime");
}

TEST_F(Session, RaidsWithEveryJobsOwnWeaponAndReturns) {
    Tables.SetBalance("raidDailyEntries", "2");
    GameSession& game = Start({.weaponId = "wand",
                               .weaponCopies = {{"wand", 1}, {"axe", 1}},
                               .jobWeapons = {{"knight", "axe"}, {"rogue", "wand"}}});
    ASSERT_TRUE(game.StartRaid(Today));
    EXPECT_FALSE(game.StartRaid(Today));
    EXPECT_FALSE(game.SwitchJob(game.Jobs()[2]));

    RaidStep step;
    for (const std::string_view weapon : {"axe", "wand", "knife"}) {
        EXPECT_EQ(game.Weapon().Id, weapon);
        PressTimes(game, 50);
        step = game.TickRaid(20);
    }
    EXPECT_EQ(step.Tick, Core::RaidTick::Finished);
    EXPECT_TRUE(step.NewBest);
    EXPECT_EQ(step.Gold, 300);
    EXPECT_EQ(game.Save().killGold, 300);
    EXPECT_EQ(game.Weapon().Id, "wand");
    EXPECT_EQ(game.Adventure().State().TotalSteps, 0);

    ASSERT_TRUE(game.StartRaid(Today));
    PressTimes(game, 50);
    game.CatchUp(0);
    EXPECT_EQ(game.Weapon().Id, "wand");
    EXPECT_EQ(game.Save().killGold, 300);
    EXPECT_EQ(game.RaidLedger().Runs(), 1);
    EXPECT_FALSE(game.StartRaid(Today));
    EXPECT_TRUE(game.StartRaid(Today + 1));
}

TEST_F(Session, EquipsOnlyABetterNewWeaponOfTheCurrentJob) {
    constexpr double Common = 0, Rare = 0.8, Epic = 0.9, First = 0, Last = 0.99;
    GameSession& game = Start({.weaponId = "sword", .weaponCopies = {{"sword", 3}}, .weaponBoxes = 6});
    NextRolls({Epic, Last, Common, 0.5, Common, First});
    OpenedBoxes opened = game.OpenBoxes(3);
    EXPECT_FALSE(opened.Equipped);
    EXPECT_EQ(opened.Results[0].Weapon->Id, "orb");
    EXPECT_EQ(opened.Results[2].Copies, 4);

    EXPECT_TRUE(game.Fuse(game.Jobs()[0], WeaponGrade::Common).value().Equipped);
    EXPECT_EQ(game.Weapon().Id, "spear");
    EXPECT_FALSE(game.Fuse(game.Jobs()[0], WeaponGrade::Common));

    NextRolls({Rare, First, Epic, First, Common, First});
    opened = game.OpenBoxes(10);
    EXPECT_EQ(opened.Results.size(), 3U);
    EXPECT_TRUE(opened.Equipped);
    EXPECT_EQ(game.Weapon().Id, "glaive");

    game.SetDirty(false);
    EXPECT_TRUE(game.OpenBoxes(1).Results.empty());
    EXPECT_FALSE(game.Dirty());
}

TEST_F(Session, DrawsPetsForGoldAndForTickets) {
    Tables.SetBalance("petMaxLevel", "2").SetBalance("petTicketBattlePetChance", "0.5");
    GameSession& game = Start({.totalStacks = 3000, .petTickets = 3});
    EXPECT_FALSE(game.ChangePet(1));
    NextRolls({0, 0, 0, 0});
    EXPECT_TRUE(game.TryRollPet().value().Equipped);
    const PetRollResult again = game.TryRollPet().value();
    EXPECT_TRUE(again.LeveledUp() && again.IsMaxed() && !again.Equipped);
    EXPECT_DOUBLE_EQ(again.EffectBefore, 0.1);
    EXPECT_DOUBLE_EQ(again.EffectAfter, 0.15);
    EXPECT_FALSE(game.TryRollPet());
    EXPECT_EQ(game.Save().spentStacks, 3000);

    NextRolls({0.5, 0, 0.99, 0.49, 0.99});
    const auto bird = std::get<PetRollResult>(game.TryRollPetTicket().value());
    EXPECT_TRUE(bird.IsNew() && !bird.Equipped);
    EXPECT_EQ(std::get<const Core::BattlePetInfo*>(game.TryRollPetTicket().value())->Id, "bat");

    game.GrantRewards(
        {{{MailRewardKind::Pet, "Bird", 1}, {MailRewardKind::Pet, "Ghost", 2}, {MailRewardKind::Gold, "", 99999}}});
    EXPECT_FALSE(game.TryRollPet());
    EXPECT_EQ(game.TryRollPetTicket().value().index(), 1U);
    EXPECT_FALSE(game.TryRollPetTicket());
}

TEST_F(Session, GrantsMailOfAnySizeAndSkipsWhatItDoesNotKnow) {
    GameSession& game = Start({.weaponBoxes = 5});
    const MailGrant grant = game.GrantRewards({{
        {MailRewardKind::Gold, "", 100},
        {MailRewardKind::Box, "", 0},
        {MailRewardKind::Unknown, "", 0},
        {MailRewardKind::Weapon, "none", 1},
        {MailRewardKind::Weapon, "hammer", MostGold},
        {MailRewardKind::Weapon, "orb", 1},
        {MailRewardKind::Pet, "Ghost", MostGold},
        {MailRewardKind::Egg, "bat", MostGold},
        {MailRewardKind::Box, "", MostGold},
    }});
    EXPECT_EQ(grant.Lines.size(), 6U);
    EXPECT_THAT(grant.Lines[1], testing::HasSubstr("망치"));
    EXPECT_EQ(grant.Skipped, 2);
    EXPECT_TRUE(grant.WeaponEquipped && grant.PetChanged);
    EXPECT_EQ(game.Weapon().Id, "hammer");
    EXPECT_GT(game.IdleStacksPerSecond(), 0.1);
    EXPECT_EQ(game.Save().weaponBoxes, MostInt);
    EXPECT_EQ(game.BattlePets().EggsOf("bat"), MostInt);

    EXPECT_FALSE(game.PayGold(101));
    EXPECT_FALSE(game.PayGold(-1));
    EXPECT_TRUE(game.PayGold(100));
    game.RefundGold(500);
    EXPECT_EQ(game.Save().AvailableStacks(), 100);
}

/// After a deliberate change of the rules, run with NORUK_RENEW_REPLAY=1 and review the difference.
TEST_F(Session, ReplaysAScriptToTheReferenceSaveAndLosesNothingInSavingIt) {
    Tables.SetBalance("weaponBoxDropChance", "0.3")
        .SetBalance("eggDropChance", "0.1")
        .SetBalance("clickCritBonus", "0.3");
    Tables.SetBalance("clickSkillProcChance", "0.1").SetBalance("petTicketBattlePetChance", "0.3");
    const auto pets = PetDef::ParseAll(Tables("Pets"));
    GameSession game({}, Tables, pets, {}, std::make_unique<Core::SeededRandom>(2026));

    Core::SeededRandom script(7);
    const auto any = [&](const auto& list) -> auto& {
        return list[static_cast<std::size_t>(script.NextInt(static_cast<int>(list.size())))];
    };
    const std::vector<std::function<bool()>> actions{
        [&] { return game.UpgradeIdle(); },
        [&] { return game.UpgradeDrop(); },
        [&] { return game.UpgradeAttack(); },
        [&] { return game.UpgradeCrit(); },
        [&] { return game.UpgradeMove(); },
        [&] { return game.BuyWeaponBox(); },
        [&] { return !game.OpenBoxes(25).Results.empty(); },
        [&] { return game.TryRollPet().has_value(); },
        [&] { return game.TryRollPetTicket().has_value(); },
        [&] { return game.Fuse(game.Jobs()[0], static_cast<WeaponGrade>(script.NextInt(5))).has_value(); },
        [&] { return game.EnhanceWeapon(*game.Weapons().Find("sunblade")).has_value(); },
        [&] { return game.SwitchJob(any(game.Jobs())); },
        [&] { return game.ChangePet(script.NextInt(4)); },
        [&] { return game.DeployBattlePet(script.NextInt(2)); },
        [&] { return game.SelectStage(script.NextInt(40)); },
        [&] { return game.StartRaid(Today); },
        [&] { return game.CatchUp(300).Gold > 0; },
        [&] {
            return game.GrantRewards({{{MailRewardKind::PetTicket, "", 1}}}).Skipped == 0;
        },
    };
    std::vector<int> successes(actions.size());
    for (int press = 1; press <= 6000; ++press) {
        game.Tick(2, 1);
        game.TickRaid(2);
        game.AddPressGold(1);
        game.Press(press % 5 == 0);
        if (const auto action = static_cast<std::size_t>(press / 40) % actions.size(); press % 40 == 0) {
            successes[action] += actions[action]() ? 1 : 0;
        }
    }
    EXPECT_THAT(successes, testing::Each(testing::Gt(0)));
    game.AbortRaid();
    while (!game.Adventure().State().BossActive) {
        game.Press(false); // So that the boss's fields matter too.
    }
    game.CaptureSave();

    const std::string text = SaveJson::Write(game.Save());
    const Os::Path reference = Testing::SourceFolder() / "tests" / "session" / "replay.json";
    if (Os::EnvironmentVariable("NORUK_RENEW_REPLAY")) {
        Os::Disk().Write(reference, text);
    }
    EXPECT_EQ(text, Os::Disk().Read(reference));

    GameSession reloaded(SaveJson::Read(text).value(), Tables, pets);
    reloaded.CaptureSave();
    EXPECT_EQ(SaveJson::Write(reloaded.Save()), text);
    EXPECT_EQ(reloaded.Adventure().HeroDamage(), game.Adventure().HeroDamage());
}

TEST(SessionTexts, NameEffectsAndPets) {
    EXPECT_EQ(WidgetMenu::Percent(0.125), "12.50%");
    EXPECT_EQ(WidgetMenu::PetEffectText(Core::PetEffect::Attack, 0.125), "공격력 +12.5%");
    EXPECT_EQ(WidgetMenu::PetEffectText(Core::PetEffect::Steps, 2), "몬스터 사이 -2걸음");
    EXPECT_EQ(PetName("Cat++"), "고양이+");
    EXPECT_EQ(PetName("Yak"), "Yak");
}

} // namespace Noruk::Game
