#include "core/L.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace Noruk::Game {

namespace {

using Arguments = std::vector<std::string>;

struct Start : testing::Test {
    Testing::LogCapture Log;
    Testing::TestGame Game;
};

} // namespace

TEST(DevArguments, ReadsTestOptionsOnlyInTestModeAndIgnoresBadValues) {
    DevArguments dev = DevArguments::Parse(
        Arguments{"-autopress", "-3", "-stacks", "500", "-raid", "-boxes", "x", "-scale", "1e99", "-weapon"}, "1");
    EXPECT_FALSE(dev.IsAutoPress() || dev.StartRaid || dev.Scale);
    EXPECT_EQ(dev.ExtraStacks + dev.ExtraBoxes, 0);
    EXPECT_EQ(dev.WeaponId, "");
    EXPECT_TRUE(dev.Mobile);

    dev = DevArguments::Parse(Arguments{"-stacks", "500", "-autopress", "25", "-length", "-1", "-length", "300"}, "0");
    EXPECT_EQ(dev.AutoPressPerSecond, 10);
    EXPECT_EQ(dev.ExtraStacks, 500);
    EXPECT_EQ(dev.Length, -1);
    EXPECT_FALSE(dev.Mobile);
}

TEST(DevArguments, DropsEachOptionWithItsValueOnly) {
    for (const auto& [name, takesValue] : DevArguments::AllOptions()) {
        Arguments arguments{"first", std::string(name), "next", "last", std::string(name)};
        DevArguments::Drop(arguments, name);
        const Arguments left = takesValue ? Arguments{"first", "last"} : Arguments{"first", "next", "last"};
        EXPECT_EQ(arguments, left) << name;
    }
}

TEST_F(Start, PutsTheStripInTheCornerWithoutAWarning) {
    Game.Launch();
    Game.RunFor(65);
    EXPECT_EQ(Game.Desktop().Window.Rect, (Platform::ScreenRect{1548, 892, 1908, 1028}));
    EXPECT_THAT(Log.Lines(Base::Log::Level::Warning), testing::IsEmpty());
    EXPECT_EQ(Log.Count("렌더 해상도 360x136"), 1);
    EXPECT_EQ(Log.Count("골드 누계 "), 1);
}

TEST_F(Start, EndsWithCode1AndLeavesTheSaveWhenATableIsBad) {
    const struct {
        std::string table;
        std::optional<std::string> text;
        std::string_view complaint;
    } cases[] = {
        {"Heroes", std::nullopt, "표가 없다: Resources/Data/Heroes.csv"},
        {"Pets", "id,footMargin\nCat,low", "footMargin 열, 데이터 1번째 줄 = 'low'"},
        {"Balance", "key,value", "밸런스 키가 없다: "},
    };
    Game.PutSave({.totalStacks = 7});
    for (const auto& [table, text, complaint] : cases) {
        Log.Clear();
        Game.Tables = {{table, text}};
        Game.Launch();
        EXPECT_FALSE(Game.IsRunning());
        EXPECT_EQ(Game.Host().ExitCode(), 1);
        EXPECT_TRUE(Log.Has("[WidgetBootstrap] 시작하지 못했다 — 끝낸다: ") && Log.Has(complaint)) << table;
        EXPECT_EQ(Game.SaveOnDisk(), WidgetSaveData{.totalStacks = 7});
    }
}

TEST_F(Start, GivesWayToACopyThatKeepsRunning) {
    Game.BeforeStart = [&] { Game.Desktop().OtherCopyRunsForMs = 60'000; };
    Game.Launch();
    EXPECT_FALSE(Game.IsRunning());
    EXPECT_EQ(Game.Host().ExitCode(), 0);
    EXPECT_FALSE(Game.HasWrittenFiles());
}

TEST_F(Start, SeesWhatTheCopyThatItWaitedForLeftInThePreferences) {
    Game.BeforeStart = [&] {
        Game.Desktop().OtherCopyRunsForMs = 1000;
        Game.Desktop().WhileWaitingForLock = [&] {
            Game.Files.Contents[Game.Data / "preferences.json"] = R"({"Noruk.Language":"ja"})";
        };
    };
    Game.Launch();
    EXPECT_EQ(L::Language(), "ja");
}

TEST_F(Start, TakesTheLanguageFromTheOptionThenThePlayersChoiceThenTheSystem) {
    Game.HostOptions.Info.SystemLanguage = "fr";
    Game.Launch();
    EXPECT_EQ(L::Language(), "en");

    Game.Panel().LanguageRequested.Raise("en");
    EXPECT_TRUE(Game.Launches.empty());
    Game.Type(3);
    Game.Panel().LanguageRequested.Raise("ja");
    Game.Step();
    EXPECT_FALSE(Game.IsRunning());
    EXPECT_EQ(Game.Launches.at(0).Program.filename(), "Noruk.exe");
    EXPECT_EQ(Game.SaveOnDisk().totalStacks, 3);

    Game.Launch({"-lang", "klingon"});
    EXPECT_EQ(L::Language(), "ja");
    Game.Launch({"-lang", "Korean"});
    EXPECT_EQ(L::Language(), "ko");
}

TEST_F(Start, ChangesTheLanguageWithTheOptionsThatTheSaveDoesNotKeep) {
    using Arguments = std::vector<std::string>;
    const struct {
        Arguments given, next;
    } cases[] = {
        {{}, {"-panel", "settings"}},
        {{"-lang", "en", "-panel", "mail", "-autoopen", "60"}, {"-autoopen", "60", "-panel", "settings"}},
        {{"-scale", "2", "-length", "480", "-transparency", "30", "-weapon", "w", "-boxes", "4", "-lang"},
         {"-panel", "settings"}},
        {{"-autopress", "1", "-boxes", "4", "-raid", "-eggs", "2"},
         {"-autopress", "1", "-boxes", "4", "-raid", "-eggs", "2", "-panel", "settings"}},
    };
    for (const auto& [given, next] : cases) {
        Game.Launch(given);
        Game.Launches.clear();
        Game.Panel().LanguageRequested.Raise(L::Language() == "ja" ? "ko" : "ja");
        Game.Step();
        ASSERT_EQ(Game.Launches.size(), 1U);
        EXPECT_EQ(Game.Launches[0].Arguments, next) << testing::PrintToString(given);
    }
}

TEST_F(Start, KeepsTheWindowOptionsAndOpensTheAskedPage) {
    Game.Launch({"-scale", "2", "-length", "480", "-transparency", "30", "-panel", "RAID", "-boxes", "4"});
    EXPECT_EQ(Game.Host().GetCanvas().PixelWidth(), 960);
    EXPECT_EQ(Game.Host().GetCanvas().PixelHeight(), 2 * (136 + 332));
    EXPECT_EQ(Game.Panel().ActiveTab(), PanelTab::Stage);
    Game.Quit();

    Game.Launch();
    EXPECT_EQ(Game.Host().GetCanvas().PixelWidth(), 960);
    EXPECT_FALSE(Game.Panel().IsOpen());
    EXPECT_EQ(Game.SaveOnDisk().widgetTransparency, 30);
    EXPECT_EQ(Game.SaveOnDisk().weaponBoxes, 4);
}

TEST_F(Start, PlaysByItselfInTestModeAndWritesNothing) {
    Game.UseRoundBalance({{"idleSecondsPerStack", "0"}});
    Game.Launch({"-autopress", "4", "-stacks", "5000", "-eggs", "14", "-battlepet", "bat", "-boxes", "2", "-autoopen",
                 "1", "-autopetroll", "3", "-idledebt", "20", "-panel", "chat"});
    EXPECT_TRUE(Game.Shows("개발 실행: 채팅 없음"));
    EXPECT_TRUE(Game.Shows("Noruk 정지  20초 남음"));
    const Core::BattlePetBook& eggs = Game.Session().BattlePets();
    EXPECT_EQ(eggs.TotalEggs(), 14);
    EXPECT_EQ(eggs.EggsOf(eggs.All()[1].Id), 2);
    EXPECT_EQ(Game.Session().BattlePet()->Id, "bat");

    Game.RunFor(40);
    EXPECT_NEAR(static_cast<double>(Game.Session().Save().totalStacks), 5160, 1);
    EXPECT_EQ(Game.Session().Save().weaponBoxes, 0);
    EXPECT_GT(Game.Session().PetBook().TotalCopies(), 0);
    EXPECT_TRUE(Log.Has("시간 빚을 다 갚았다"));
    Game.Quit();
    EXPECT_FALSE(Game.HasWrittenFiles());
}

TEST_F(Start, RaidsAndEnhancesAtOnceWhenAsked) {
    Game.Launch({"-autopress", "1", "-raid"});
    EXPECT_TRUE(Game.Session().Raid().Active());

    const auto& weapons = Game.Session().Weapons().All();
    const std::string legendary =
        std::ranges::find(weapons, Core::WeaponGrade::Legendary, &Core::WeaponInfo::Grade)->Id;
    Game.Launch({"-autopress", "1", "-enhance", "-weapon", legendary});
    EXPECT_TRUE(Game.Panel().IsEnhancingWeapon());
    EXPECT_EQ(Game.Host().FrameRate(), 60);
}

TEST_F(Start, SurvivesAbsurdGifts) {
    Game.PutSave({.totalStacks = 1, .weaponBoxes = 1});
    Game.Launch({"-autopress", "1", "-boxes", "2147483647", "-stacks", "9223372036854775807", "-eggs", "2147483647"});
    EXPECT_EQ(Game.Session().Save().weaponBoxes, std::numeric_limits<int>::max());
    EXPECT_EQ(Game.Session().Save().totalStacks, std::numeric_limits<std::int64_t>::max());

    Game.Tables["BattlePets"] = "id,name,order,footMargin,headMargin";
    Game.Tables["BattlePetPassives"] = "id,effect,value";
    Game.Launch({"-autopress", "1", "-eggs", "3", "-battlepet", "bat"});
    EXPECT_EQ(Game.Session().BattlePets().TotalEggs(), 0);
    EXPECT_TRUE(Log.Has("-battlepet: 표에 없는 종 bat"));
}

} // namespace Noruk::Game
