#include "core/L.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace Noruk::Game {

namespace {

using Core::WeaponGrade;
using testing::Contains;

template <class Entry>
int CountOf(const std::vector<Entry>& entries) {
    int count = 0;
    for (const Entry& entry : entries) {
        count += entry.count;
    }
    return count;
}

/// A rich player with a mouse. Every click goes through the input hook and the window, and every check reads the file.
struct Tour : testing::Test {
    Tour() {
        Game.UseRoundBalance({{"stepsBetweenMonsters", "100"}}); // Or a skill's name would replace a notice.
        Game.Launch();
    }
    ~Tour() override { EXPECT_THAT(Log.Lines(Base::Log::Level::Warning), testing::IsEmpty()); }

    /// Starts again from this save, and opens the panel on a tab.
    void Open(std::string_view tab, WidgetSaveData save = {}) {
        save.totalStacks = 1'000'000;
        Game.PutSave(save);
        Game.Launch();
        Game.RightClick();
        Game.Click(tab);
    }

    [[nodiscard]] std::string WeaponOf(std::size_t job, WeaponGrade grade) {
        const std::string& hero = Game.Session().Jobs().at(job).Id;
        return std::ranges::find_if(
                   Game.Session().Weapons().All(),
                   [&](const Core::WeaponInfo& weapon) { return weapon.HeroId == hero && weapon.Grade == grade; })
            ->Id;
    }

    void WatchTheReveal() {
        const auto revealing = [&] {
            return Game.Stage().IsRevealingReward() || Game.Panel().IsOpeningBoxes() ||
                   Game.Panel().IsEnhancingWeapon();
        };
        EXPECT_TRUE(revealing());
        EXPECT_TRUE(Game.RunUntil([&] { return !revealing(); }));
    }

    void Tap(std::string_view path) {
        const Engine::Vec2 point = Game.Node(path).ScreenBounds().Center();
        for (const auto phase : {Engine::TouchPhase::Began, Engine::TouchPhase::Ended}) {
            Game.Host().GetInput().AddTouch({1, phase, point});
            Game.Step();
        }
    }

    [[nodiscard]] WidgetSaveData Saved() const { return Game.SaveOnDisk(); }
    [[nodiscard]] std::string Footer() { return dynamic_cast<Engine::Label&>(Game.Node("Footer")).ShownText(); }
    [[nodiscard]] Testing::FakeWindow& Window() { return Game.Desktop().Window; }

    Testing::LogCapture Log;
    Testing::TestServer Server;
    Testing::TestGame Game{&Server};
};

} // namespace

TEST_F(Tour, ARightClickUnfoldsThePanelAndAClickElsewhereFoldsIt) {
    const Platform::ScreenRect strip = Window().Rect;
    Game.RightClick();
    EXPECT_TRUE(Game.Panel().IsOpen());
    EXPECT_EQ(Window().Rect, (Platform::ScreenRect{strip.Left, strip.Top - 332, strip.Right, strip.Bottom}));

    Game.ClickAt({20, 60});
    EXPECT_TRUE(Game.Panel().IsOpen()) << "the stage is not outside";
    Game.ClickAt({-200, 60});
    EXPECT_FALSE(Game.Panel().IsOpen());
    EXPECT_EQ(Window().Rect, strip);
    EXPECT_EQ(Game.Session().Save().totalStacks, 3) << "each click is a press as well";
}

TEST_F(Tour, OpensBoxes) {
    Open("TabBox", {.weaponBoxes = 6});
    Game.Click("OpenOne");
    const WidgetSaveData first = Saved();
    EXPECT_EQ(first.weaponBoxes, 5);
    WatchTheReveal();

    Game.ClickThrough({"Back", "OpenAll"});
    EXPECT_EQ(Saved().weaponBoxes, 0);
    EXPECT_EQ(CountOf(Saved().weaponCopies), CountOf(first.weaponCopies) + 5);
    Game.RunFor(0.5);
    Game.Click("Reveal/Skip");
    EXPECT_TRUE(Game.RunUntil([&] { return !Game.Panel().IsOpeningBoxes(); }, 1));
}

TEST_F(Tour, EquipsAWeaponAndFindsItAgainAfterAnotherJob) {
    const std::string rare = WeaponOf(0, WeaponGrade::Rare);
    const std::string secondJob = Game.Session().Jobs().at(1).Id;
    Open("TabWeapon", {.weaponId = WeaponOf(0, WeaponGrade::Starter), .weaponCopies = {{rare, 1}}});
    Game.Click("Weapon1");
    EXPECT_EQ(Saved().weaponId, rare);

    Game.Click("Job1");
    EXPECT_EQ(Saved().job, secondJob);
    EXPECT_EQ(Saved().weaponId, WeaponOf(1, WeaponGrade::Starter));
    Game.Click("Job0");
    EXPECT_EQ(Saved().weaponId, rare);
}

TEST_F(Tour, FusesSparesIntoTheNextGrade) {
    Open("TabWeapon", {.weaponCopies = {{WeaponOf(0, WeaponGrade::Common), 99}}});
    Game.ClickThrough({"Fusion", "FuseRow0/Fuse"});
    EXPECT_TRUE(Game.Shows("합성 성공! 새 무기 "));
    EXPECT_LT(CountOf(Saved().weaponCopies), 99);
    EXPECT_EQ(Game.Session().Weapons().Find(Saved().weaponId)->Grade, WeaponGrade::Uncommon);
}

TEST_F(Tour, EnhancesAndSavesBeforeTheCardTells) {
    const std::string legendary = WeaponOf(0, WeaponGrade::Legendary);
    Open("TabWeapon", {.weaponCopies = {{legendary, 3}}});
    Game.ClickThrough({"Enhance", "EnhanceRow0/Enhance"});
    EXPECT_THAT(Saved().weaponEnhance, Contains(IdLevel{legendary, 1}));
    EXPECT_FALSE(Game.Shows("강화 성공! "));

    Game.Click("EnhanceRow0/Enhance");
    WatchTheReveal();
    EXPECT_TRUE(Game.Shows("강화 성공! "));
    EXPECT_THAT(Saved().weaponCopies, Contains(IdCount{legendary, 2})) << "the card takes no second click";
}

TEST_F(Tour, BuysEveryUpgrade) {
    const struct {
        std::string_view button;
        int WidgetSaveData::*level;
        std::int64_t price;
        std::string_view notice;
    } cases[] = {
        {"RowIdle/Buy", &WidgetSaveData::idleLevel, 100, "Noruk 강화! 9.00초"},
        {"RowDrop/Buy", &WidgetSaveData::dropLevel, 100, "드롭 강화! 일반 "},
        {"RowAttack/Buy", &WidgetSaveData::attackLevel, 100, "공격력 훈련! +50%"},
        {"RowCrit/Buy", &WidgetSaveData::critLevel, 100, "치명타 강화! "},
        {"RowMove/Buy", &WidgetSaveData::moveLevel, 100, "이동 강화! 99걸음"},
        {"RowBox/Buy", &WidgetSaveData::weaponBoxes, 500, "무기 상자 +1"},
    };
    Open("TabUpgrade");
    std::int64_t spent = 0;
    for (const auto& [button, level, price, notice] : cases) {
        Game.Click(button);
        EXPECT_EQ(Saved().*level, 1) << button;
        EXPECT_EQ(Saved().spentStacks, spent += price) << button;
        EXPECT_TRUE(Game.SoonShows(notice, 0)) << button;
    }
}

TEST_F(Tour, DrawsPetsForGoldAndForATicket) {
    Open("TabPet", {.petTickets = 1});
    Game.Click("Roll");
    const WidgetSaveData first = Saved();
    EXPECT_EQ(first.spentStacks, 1000);
    EXPECT_THAT(first.petCopies, Contains(IdCount{first.petId, 1})) << "the first pet comes along";
    Game.Step();
    EXPECT_THAT(Footer(), testing::StartsWith("새 펫! ")) << "the draw tells of the pet that it brought along";
    WatchTheReveal();

    Game.Click("Ticket");
    EXPECT_EQ(Saved().petTickets, 0);
    EXPECT_EQ(Saved().spentStacks, 1000);
    EXPECT_EQ(CountOf(Saved().petCopies), CountOf(first.petCopies) + 1);
}

TEST_F(Tour, ChangesTheCompanionAndDeploysABattlePet) {
    const auto pets = Game.Session().Pets();
    const auto species = Game.Session().BattlePets().All();
    Open("TabPet", {.petId = pets.at(0).Id,
                    .petCopies = {{pets.at(0).Id, 1}, {pets.at(1).Id, 1}},
                    .battlePetId = species.at(0).Id,
                    .battlePets = {{species.at(0).Id, 1}, {species.at(1).Id, 1}}});
    Game.ClickThrough({"Pet1", "Pet2"});
    EXPECT_EQ(Saved().petId, pets[1].Id);
    Game.ClickThrough({"ModeBattle", "Pet1", "Pet2"});
    EXPECT_EQ(Saved().battlePetId, species[1].Id);
    EXPECT_TRUE(Game.Shows(" 출전  공격 +"));
}

TEST_F(Tour, PicksAStageWithTheWheelAndRaids) {
    Open("TabStage", {.level = 1, .stage = 8, .bestStage = 9});
    Game.Desktop().MoveTo(Game.Desktop().FromEngine(Game.Node("Focus").ScreenBounds().Center()));
    Game.Desktop().TurnWheel(3);
    Game.RunFor(0.5);
    Game.Click("Move");
    Game.RunFor(31);
    EXPECT_EQ(Saved().stage, 5);

    Game.ClickThrough({"ModeRaid", "Start"});
    EXPECT_EQ(Window().Rect.Height(), 136);
    EXPECT_EQ(Saved().raidUsed, 1);
    Game.Type(20);
    EXPECT_TRUE(Game.SoonShows("레이드 종료  피해 ", 100));
    EXPECT_GT(Saved().raidBest, 0);
    EXPECT_EQ(Saved().stage, 5);
}

TEST_F(Tour, ChangesEverySettingAndKeepsThem) {
    Open("Settings");
    Game.ClickThrough({"Size/Up", "Size/Up", "Size/Down"});
    EXPECT_EQ(Saved().widgetScale, 1.25F);
    Game.ClickThrough({"Length/Up", "Length/Up", "Length/Down"});
    EXPECT_EQ(Saved().widgetLength, 420);
    EXPECT_EQ(Window().Rect.Width(), 525);
    EXPECT_EQ(Game.Node("Adventure").ScreenBounds().Width, Game.Node("Stage").ScreenBounds().Width);

    Game.Click("Track");
    EXPECT_EQ(Saved().widgetTransparency, 40);
    Game.Click("Reset");
    EXPECT_EQ(Saved().widgetTransparency, 0);
    Game.Click("Track");
    Game.Click("Topmost");
    EXPECT_FALSE(Window().Topmost);
    Game.Click("AutoBoss");
    EXPECT_TRUE(Saved().bossAutoOff);

    const Platform::ScreenRect corner = Window().Rect;
    Game.Desktop().MoveTo(Game.Desktop().FromEngine({30, 80}));
    Game.Desktop().ButtonDown();
    Game.Step();
    Game.Desktop().MoveTo({700, 700});
    Game.Step();
    EXPECT_EQ(Game.Host().FrameRate(), 60);
    Game.Desktop().ButtonUp();
    Game.Step();
    EXPECT_NE(Window().Rect, corner);
    Game.Click("Snap");
    EXPECT_EQ(Window().Rect.Bottom, 1028);
    EXPECT_EQ(Window().Rect.Right, 1908);

    Game.Click("Langen");
    EXPECT_FALSE(Game.IsRunning());
    ASSERT_EQ(Game.Launches.size(), 1U);
    Game.Launch(std::exchange(Game.Launches, {}).at(0).Arguments);
    EXPECT_EQ(L::Language(), "en");
    EXPECT_EQ(Window().Rect.Width(), 525);
    EXPECT_EQ(Window().Alpha, 153);
    EXPECT_FALSE(Game.Session().Adventure().AutoBoss());

    EXPECT_TRUE(Game.Panel().IsOpen()) << "the settings card stays where the language was chosen";
    Game.ClickThrough({"Quit", "Confirm"});
    EXPECT_FALSE(Game.IsRunning());
    EXPECT_TRUE(Game.Launches.empty());
}

TEST_F(Tour, APhonesLanguageAndQuitRowsAnswerToAFinger) {
    Game.HostOptions.Info.IsPhone = true;
    Game.HostOptions.PixelWidth = 1080;
    Game.HostOptions.PixelHeight = 2400;
    Game.Launch();
    Tap("Settings");
    Tap("Langja");
    EXPECT_FALSE(Game.IsRunning());

    Game.Launch();
    EXPECT_EQ(L::Language(), "ja");
    Tap("Settings");
    Tap("Quit");
    EXPECT_TRUE(Game.IsRunning());
    Tap("Confirm");
    EXPECT_FALSE(Game.IsRunning());
    EXPECT_TRUE(Game.Launches.empty()) << "a phone cannot start itself";
}

} // namespace Noruk::Game
