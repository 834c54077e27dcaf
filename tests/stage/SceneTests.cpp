#include "stage/StageRig.h"

namespace Noruk::Game {
namespace {

using Core::PressResultKind;
using Engine::Rect;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct Scene : Testing::StageRig {
    void Kill() {
        while (Press().Kind != PressResultKind::Kill) {
        }
    }
};

TEST(WorldScroll, CatchesUpFastButNeverJumpsForward) {
    WorldScroll scroll;
    scroll.Advance(10, 0.5F, 10);
    EXPECT_NEAR(scroll.World(), 650.0 / 30, 0.001);
    EXPECT_NEAR(scroll.WalkPhase(), 1, 0.001) << "the legs go three times as fast at most";
    for (int frame = 0; frame < 40; ++frame) {
        scroll.Advance(10, 0.5F, 10);
    }
    EXPECT_EQ(scroll.World(), 280);
    EXPECT_FALSE(scroll.IsMoving());

    scroll.Advance(2, 0, 10);
    EXPECT_EQ(scroll.World(), 56);
}

TEST_F(Scene, AKillLeavesAGhostAndTheHeroWalksToTheNextMonster) {
    Start();
    EXPECT_EQ(Where("Monster"), (Rect{104, 12, 48, 48}));
    EXPECT_TRUE(view->IsOnMonster({128, 30}));
    EXPECT_FALSE(view->IsOnMonster({72, 30}));

    Press();
    Tick();
    EXPECT_EQ(Where("Monster").X, 106) << "it flinches";
    EXPECT_EQ(Where("HpFill").Width, 31);

    Kill();
    Tick();
    EXPECT_EQ(Where("Ghost").X, 104);
    EXPECT_EQ(Where("Monster").X, 104 + 84);
    EXPECT_GE(FrameOf("Upcoming0", "Monsters/slime+"), 0);
    Run(1.2);
    EXPECT_FALSE(Shows("Ghost"));

    Press();
    Tick();
    EXPECT_GE(FrameOf("Hero", "Heroes/knight_walk"), 0);
    EXPECT_TRUE(view->IsBusy(now));
    WalkUp();
    EXPECT_EQ(Where("Monster").X, 104);
    EXPECT_GE(FrameOf("Hero", "Heroes/knight_idle"), 0);
    EXPECT_FALSE(view->IsBusy(now));
}

TEST_F(Scene, TreesLineTheRoadHoweverFarItGoes) {
    Core::AdventureState state;
    state.TotalSteps = 4'000'000'000;
    tables.SetBalance("stepsBetweenMonsters", "200");
    Start(state);
    Kill();
    WalkUp();
    Run(3);
    EXPECT_EQ(Where("Monster").X, 104);

    std::vector<float> lefts;
    for (int i = 0; i < 10; ++i) {
        lefts.push_back(Where("Tree" + std::to_string(i)).X);
    }
    std::ranges::sort(lefts);
    EXPECT_THAT(lefts[0], testing::AllOf(testing::Ge(-72), testing::Lt(170)));
    for (std::size_t i = 1; i < lefts.size(); ++i) {
        EXPECT_NEAR(lefts[i] - lefts[i - 1], 140, 31);
    }
}

TEST_F(Scene, SwingsAskedForMidSwingMakeOneMore) {
    Start();
    Apply(Blow(1));
    Run(0.25);
    Apply(Blow(1));
    Apply(Blow(1));
    Tick();
    EXPECT_EQ(FrameOf("Hero", "Heroes/knight_attack"), 3);
    Run(0.25);
    EXPECT_EQ(FrameOf("Hero", "Heroes/knight_attack"), 0);
    Run(0.5);
    EXPECT_GE(FrameOf("Hero", "Heroes/knight_idle"), 0);
}

TEST_F(Scene, ABurstShowsThreeNumbersAndTheSumOfTheRest) {
    Start();
    Core::PressResult critical = Blow(1234);
    critical.Critical = true;
    critical.PetDamage = 7;
    Apply(critical);
    for (const int damage : {20, 300, 4000}) {
        Apply(Blow(damage));
    }
    Tick();
    EXPECT_THAT(Texts("Popups"), ElementsAre("1,234!", "7", "20", "4,300"));
    EXPECT_EQ(Get<Engine::Label>("Popup0").FontSize(), 32);
    EXPECT_EQ(Get<Engine::Label>("Popup0").GetColor(), UiFactory::Red);

    for (int i = 0; i < 9; ++i) {
        Apply(Blow(5));
        Tick();
    }
    EXPECT_EQ(Get<Engine::Label>("Popup0").Text(), "5") << "the thirteenth takes over the oldest";
    Run(0.71);
    EXPECT_THAT(Texts("Popups"), IsEmpty());
}

TEST_F(Scene, EachTextRisesFromItsOwnPlaceAndFadesOverTheLastTwoFifthsOfItsLife) {
    Start();
    Core::PressResult blow = Blow(1000);
    blow.PetDamage = 7;
    blow.LevelsGained = 1;
    blow.GoldGained = 50;
    Apply(blow);
    Tick();
    ASSERT_THAT(Texts("Popups"), ElementsAre("1,000", "LEVEL UP", "+50 골드", "7"));
    EXPECT_EQ(Where("Popup1"), (Rect{72 - 48, 88, 96, 18}));
    EXPECT_EQ(Where("Popup2"), (Rect{128 - 48, 82, 96, 18}));
    for (const auto& [popup, y] : {std::pair{"Popup0", 66}, {"Popup3", 80}}) {
        EXPECT_EQ(Where(popup).Y, y) << popup;
        EXPECT_THAT(Where(popup).X, testing::AllOf(testing::Ge(128 - 8 - 48), testing::Le(128 + 8 - 48))) << popup;
        EXPECT_EQ(Get<Engine::Label>(popup).FontSize(), 16) << popup;
    }

    Run(0.5 - FrameSeconds);
    EXPECT_EQ(Where("Popup1").Y, 88 + 11) << "16 pixels over 0.7 s";
    EXPECT_NEAR(Get<Engine::Label>("Popup1").GetColor().A, 0.2 / 0.28, 0.01);
    Run(0.2);
    EXPECT_THAT(Texts("Popups"), IsEmpty());
}

TEST_F(Scene, ASkillsKillWaitsForItsLastImpact) {
    Start();
    Core::PressResult kill = Blow(100, &storm);
    kill.Kind = PressResultKind::Kill;
    kill.LevelsGained = 1;
    kill.GoldGained = 1500;
    kill.BoxDropped = kill.EggDropped = true;
    while (adventure->Press(false).Kind != PressResultKind::Walk) {
    }
    view->Reset(*adventure);
    Apply(kill);
    adventure->Press(false);

    Run(0.125);
    EXPECT_EQ(FrameOf("Hero", "Motions/knight_spin"), 0) << "a playback below the strip shows its first frame";
    EXPECT_THAT(Texts("Popups"), ElementsAre("33"));
    Run(0.35);
    EXPECT_THAT(Texts("Popups"), ElementsAre("33", "33"));
    EXPECT_EQ(Where("Ghost").X, 104) << "the road waits";
    EXPECT_FALSE(Shows("Box0") || Shows("Egg0"));

    Run(0.03);
    EXPECT_EQ(FrameOf("Hero", "Motions/knight_spin"), 2) << "and one past it the last";
    EXPECT_THAT(Texts("Popups"), ElementsAre("33", "33", "34", "LEVEL UP", "+1,500 골드"));
    EXPECT_TRUE(Shows("Box0") && Shows("Egg0"));
    EXPECT_LT(Where("Ghost").X, 104);
}

TEST_F(Scene, CounterStrikesMergeAndCostWhenTheyLand) {
    Start();
    for (const int loss : {1000, 200}) {
        Core::PressResult blow = Blow(1);
        blow.StacksLost = loss;
        Apply(blow);
        Run(0.05);
    }
    Run(0.3);
    EXPECT_EQ(FrameOf("Monster", "Monsters/slime_attack"), 2);
    EXPECT_THAT(Texts("Popups"), ElementsAre("1", "1"));
    Run(0.05);
    EXPECT_EQ(Where("Monster").X, 100);
    EXPECT_THAT(Texts("Popups"), ElementsAre("1", "1", "-1,200"));
    Run(0.1);
    EXPECT_GE(FrameOf("Monster", "Monsters/slime"), 0);
}

TEST_F(Scene, ACounterStrikeFollowsItsMotionWithinTheStrip) {
    Core::AdventureState state;
    state.Stage = state.BestStage = 2;
    Start(state);
    Core::PressResult blow = Blow(1);
    blow.StacksLost = 3;
    Apply(blow);

    Run(0.25);
    EXPECT_EQ(FrameOf("Monster", "Monsters/bat_attack"), 0) << "pose -1";
    Run(0.25);
    EXPECT_EQ(Where("Monster"), (Rect{84, 20, 48, 48}));
    EXPECT_THAT(Texts("Popups"), Contains("-3"));
    Run(0.25);
    EXPECT_EQ(FrameOf("Monster", "Monsters/bat_attack"), 3) << "pose 7";
}

TEST_F(Scene, TheBattlePetTakesTheCompanionsPlaceAndLeaps) {
    Start();
    EXPECT_EQ(Where("Pet"), (Rect{16, 12, 32, 32}));
    view->SetBattlePet(&battleSlime);
    Core::PressResult blow = Blow(1);
    blow.PetDamage = 2;
    Apply(blow);
    Run(0.3);
    // Past two thirds of its strike it has leapt the whole way and landed: centre 54 + 28.
    EXPECT_EQ(Where("Pet").X, 2);
    EXPECT_EQ(Where("BattlePet").X, 58);
    EXPECT_EQ(Where("BattlePet").Y, 12);
    Apply(blow); // Every strike starts the leap again.
    Tick();
    EXPECT_EQ(FrameOf("BattlePet", "BattlePets/slime_attack"), 0);
    EXPECT_EQ(Where("BattlePet"), (Rect{31, 13, 48, 48}));
    Run(0.4);
    EXPECT_EQ(Where("BattlePet"), (Rect{30, 12, 48, 48}));
}

TEST_F(Scene, ASkinDressesOnlyItsOwnHeroAndOnlyMotionsThatItHas) {
    Start();
    view->SetWeaponSkin(definitions->FindSkin("wand"));
    Tick();
    EXPECT_GE(FrameOf("Hero", "Heroes/knight_idle"), 0);
    EXPECT_FALSE(Shows("Weapon"));

    view->SetWeaponSkin(definitions->FindSkin("sword"));
    Tick();
    EXPECT_GE(FrameOf("Hero", "Skins/knight_idle_bare"), 0);
    EXPECT_EQ(FrameOf("Weapon", "Skins/sword_idle"), FrameOf("Hero", "Skins/knight_idle_bare"));
    EXPECT_EQ(Where("Weapon"), Where("Hero"));

    Apply(Blow(1, &storm));
    Run(0.3);
    EXPECT_EQ(FrameOf("Hero", "Skins/knight_spin_bare"), 1);
    EXPECT_EQ(FrameOf("Weapon", "Skins/sword_spin"), 1);

    Apply(Blow(1, &slash));
    Tick();
    EXPECT_EQ(FrameOf("Hero", "Motions/knight"), 0);
    EXPECT_FALSE(Shows("Weapon"));
}

TEST_F(Scene, AGlowPulsesAndShedsEmbersFromTheBlade) {
    Start();
    const WeaponSkin* sword = definitions->FindSkin("sword");
    view->SetWeaponSkin(sword);
    Tick(18.225 - now);
    EXPECT_TRUE(Shows("WeaponAuraOuter"));
    EXPECT_EQ(Get("WeaponAura").GetColor(), sword->Accent);
    EXPECT_EQ(Where("Ember0").Y, 100 - 60);
    EXPECT_NEAR(Where("Ember0").X, 28 + 69, 12);

    Run(0.43);
    EXPECT_FALSE(Shows("WeaponAuraOuter"));
    EXPECT_FLOAT_EQ(Get("WeaponAura").GetColor().R, sword->Accent.R * 0.55F);
    EXPECT_EQ(Where("Ember0").Y, 46);
    EXPECT_TRUE(Shows("Ember3"));
    EXPECT_FALSE(Shows("Ember5"));
}

TEST_F(Scene, MonsterSheetsGoWithTheirLastHolder) {
    Start();
    for (int kills = 0; kills < 2; ++kills) {
        Kill();
        WalkUp();
        EXPECT_EQ(sheets.IsCached("Sheets/Monsters/slime"), kills == 0);
        EXPECT_EQ(sheets.IsCached("Sheets/Monsters/slime_attack"), kills == 0);
    }
    Kill();
    Run(2);
    EXPECT_TRUE(sheets.IsCached("Sheets/Monsters/slime+")) << "the banner holds it";
    Run(0.5);
    EXPECT_FALSE(sheets.IsCached("Sheets/Monsters/slime+"));
}

TEST_F(Scene, PlaysOnWithoutAnyPictureAndLogsEachOnce) {
    resources = {};
    tables.SetBalance("weaponBoxDropChance", "1").SetBalance("eggDropChance", "1");
    tables.SetBalance("bossHpMultiplier", "1");
    Start();
    view->SetWeaponSkin(definitions->FindSkin("sword"));
    view->SetBattlePet(&battleSlime);
    view->QueueHatchReveal({&battleSlime, 1}, true, 1, 3);
    adventure->SetSkill(storm);
    while (adventure->State().Stage < 5) {
        Press();
        Tick(0.2);
    }
    Run(3);
    EXPECT_FALSE(Shows("Hero") || Shows("Monster") || Shows("HpFrame") || view->IsBusy(now));
    EXPECT_EQ(log.Count("Sheets/Monsters/slime+_attack"), 1);
}

TEST_F(Scene, ComesToRestAndThenRedrawsNothing) {
    boxes = 1234;
    Start();
    view->SetWeaponSkin(definitions->FindSkin("sword"));
    view->SetBattlePet(&battleSlime);
    adventure->SetSkill(storm);
    view->ShowChatLine("안녕", now);
    Kill();
    Run(8);
    ASSERT_FALSE(view->IsBusy(now));

    Engine::Picture screen(356, 132);
    EXPECT_FALSE(canvas.Render(screen.AsSurface()).empty());
    Tick(0);
    EXPECT_TRUE(canvas.Render(screen.AsSurface()).empty());
}

TEST_F(Scene, LooksLikeTheReference) {
    boxes = 3;
    tables.Set("SkillFx", Testing::CueTable({{{"maskSpriteId", "fx_cut_mask"}, {"anchor", "EnemyTop"}}}));
    Start();
    view->SetBattlePet(&battleSlime);
    view->ShowChatLine("노루: 안녕하세요", now);
    Press();
    Run(1);
    adventure->SetSkill(storm);
    Apply(Blow(4500, &storm));
    Run(0.125);
    EXPECT_TRUE(Testing::MatchesReference(canvas.Snapshot(), "stage/fight"));
}

} // namespace
} // namespace Noruk::Game
