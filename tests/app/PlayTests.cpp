#include "engine/canvas/Image.h"
#include "session/WidgetMenu.h"
#include "support/LogCapture.h"
#include "support/Pictures.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

#include <optional>

namespace Noruk::Game {

namespace {

constexpr double Hour = 3600;
constexpr std::string_view QuitWithoutSaving = "저장 실패  저장하지 못한 채 닫힘";
constexpr std::string_view LastRunUnsaved = "지난번 종료 때 저장 실패";

struct Play : testing::Test {
    Play() { Game.UseRoundBalance(); }

    /// One press a frame.
    void TypeUntil(const std::function<bool()>& condition) {
        for (int presses = 0; !condition(); ++presses) {
            ASSERT_LT(presses, 2000);
            Game.Type(1);
        }
    }
    void WalkUpToTheBoss() {
        TypeUntil([&] { return Game.State().BossActive && Game.State().StepsToMonster == 0; });
    }
    [[nodiscard]] std::int64_t Stacks() { return Game.Session().Save().totalStacks; }

    Testing::LogCapture Log;
    Testing::TestServer Server;
    Testing::TestGame Game{&Server};
};

} // namespace

TEST_F(Play, CountsEveryPressOnceAndAddsTheIdleOnes) {
    Game.Launch();
    Game.Type(2);
    EXPECT_EQ(Game.State().TotalSteps, 2);
    Game.Type(23);
    EXPECT_EQ(Stacks(), 25);
    EXPECT_GT(Game.State().Kills, 0);
    EXPECT_GE(Game.Host().FrameRate(), 30);

    Game.RunFor(25);
    EXPECT_EQ(Stacks(), 27);
    EXPECT_EQ(Game.Host().FrameRate(), 10);
    Game.Quit();
    EXPECT_EQ(Game.SaveOnDisk().totalStacks, 27);
}

TEST_F(Play, MakesAClickOnTheMonsterAClickedPress) {
    Game.UseRoundBalance({{"monsterBaseHp", "100000"}, {"clickSkillProcChance", "1"}, {"skillCooldownBase", "500"}});
    Game.Launch();
    Game.Type(5);
    Game.RunFor(2);
    const auto damageOf = [&](const std::function<void()>& press) {
        const std::int64_t before = Game.State().MonsterHp;
        press();
        return before - Game.State().MonsterHp;
    };
    const std::int64_t skill = Game.Session().Adventure().SkillDamage(*Game.Session().Adventure().Skill());
    EXPECT_GE(damageOf([&] { Game.ClickAt({132, 34}); }), skill);
    EXPECT_LT(damageOf([&] { Game.Type(1); }), skill);
    EXPECT_LT(damageOf([&] { Game.ClickAt({20, 100}); }), skill);
}

TEST_F(Play, WinsOneBossAndLosesTheNextToTheClock) {
    Game.Launch();
    WalkUpToTheBoss();
    TypeUntil([&] { return Game.State().BestStage == 1; });
    EXPECT_TRUE(Game.Stage().IsResolvingBoss());
    EXPECT_EQ(Game.Host().FrameRate(), 60);
    EXPECT_GE(Game.Session().Save().killGold, 100);

    Game.RunFor(5);
    WalkUpToTheBoss();
    ASSERT_TRUE(Game.RunUntil([&] { return !Game.State().BossActive; }, 31));
    EXPECT_EQ(Game.State().BestStage, 1);
    EXPECT_TRUE(Game.Stage().IsResolvingBoss());
}

TEST_F(Play, DropsAnEggAndHatchesIt) {
    Game.UseRoundBalance({{"eggDropChance", "1"}, {"eggHatchPresses", "3"}});
    Game.Launch();
    TypeUntil([&] { return Game.State().Kills == 1; });
    EXPECT_TRUE(Game.Shows(" 알 +1"));
    TypeUntil([&] { return Game.Session().BattlePet() != nullptr; });
    EXPECT_TRUE(Game.Stage().IsRevealingReward());
    EXPECT_TRUE(Log.Has("부화 · slime Lv 1 (새 종) · 도감 1/12 · 데리고 다님 slime"));
}

TEST_F(Play, RaidsThroughEveryJobAndIsPaidAndSaved) {
    Game.UseRoundBalance({{"raidDailyEntries", "1"}});
    Game.Launch({"-panel", "raid"});
    Game.Command(WidgetMenu::StartRaid);
    EXPECT_FALSE(Game.Panel().IsOpen());
    Game.Command(WidgetMenu::JobBase + 1);
    EXPECT_TRUE(Game.Shows("레이드 중에는 직업을 바꿀 수 없습니다"));
    Game.Command(WidgetMenu::StageUp);
    EXPECT_TRUE(Game.Shows("레이드 중에는 스테이지를 옮길 수 없습니다"));

    for (const Core::JobInfo& job : Game.Session().Jobs()) {
        ASSERT_TRUE(Game.RunUntil([&] { return Game.State().Job() == job.Id; }));
        Game.Type(30);
    }
    ASSERT_TRUE(Game.RunUntil([&] { return !Game.Session().Raid().Active(); }));
    const WidgetSaveData saved = Game.SaveOnDisk();
    EXPECT_EQ(saved.raidRuns, 1);
    EXPECT_EQ(saved.killGold, 300);
    EXPECT_EQ(saved.job, Game.Session().Jobs().front().Id);
    EXPECT_TRUE(Game.RunUntil([&] { return Game.Network().Count("functions/SubmitRaid") > 0; }));

    Game.Command(WidgetMenu::StartRaid);
    EXPECT_TRUE(Game.Shows("오늘 레이드 종료  자정 1회"));
}

TEST_F(Play, TreatsALongGapAsSleep) {
    Game.UseRoundBalance({{"raidSecondsPerJob", "100"}});
    Game.Launch();
    Game.Command(WidgetMenu::StartRaid);
    Game.Step(30);
    EXPECT_TRUE(Game.Session().Raid().Active());

    const std::int64_t before = Stacks();
    Game.Step(Hour);
    EXPECT_FALSE(Game.Session().Raid().Active());
    EXPECT_EQ(Game.Session().RaidLedger().Runs(), 0);
    EXPECT_EQ(Stacks() - before, 360);
    EXPECT_TRUE(Game.Shows("Noruk 골드 +"));
    EXPECT_TRUE(Log.Has("(절전)"));
}

TEST_F(Play, CatchesUpByTheServersClockWhateverThePcSays) {
    Game.Launch();
    Game.RunFor(2);
    Game.Quit();

    Game.Step(Hour);
    Game.PcClockAhead = 5 * Hour;
    Game.Launch();
    ASSERT_TRUE(Game.RunUntil([&] { return Log.Has("(서버 시각)"); }, 5));
    EXPECT_NEAR(static_cast<double>(Stacks()), 360, 1);
}

TEST_F(Play, BelievesThePcAfterWaitingAndMakesUpForItLater) {
    Game.UseRoundBalance({{"raidSecondsPerJob", "5.5"}});
    Game.Launch();
    Game.RunFor(2);
    Game.Quit();
    const std::int64_t lastSeen = Game.SaveOnDisk().lastSeenUnixSeconds;

    Game.PcClockAhead = Hour;
    Game.Network().Add({.RequestSeconds = 60});
    Game.Launch();
    Game.Command(WidgetMenu::StartRaid);
    EXPECT_EQ(Game.SaveOnDisk().lastSeenUnixSeconds, lastSeen) << "the time away is not paid yet";
    Game.RunFor(14);
    EXPECT_LT(Stacks(), 5);
    Game.RunFor(1.5);
    EXPECT_GE(Stacks(), 360);
    EXPECT_FALSE(Game.Session().Raid().Active());
    EXPECT_EQ(Game.State().Job(), Game.Session().Jobs().front().Id);
    Game.Quit();

    Game.Network().Heal();
    Game.Launch();
    ASSERT_TRUE(Game.RunUntil([&] { return Game.Shows("시계 오차로 Noruk "); }, 5));
    const std::int64_t before = Stacks();
    Game.RunFor(100);
    EXPECT_EQ(Stacks(), before);
}

// Nothing bounds how many starts the PC's word pays for, so the save keeps all that they granted until a server judges
// it.
TEST_F(Play, OwesAllThatThePcOverclaimedOverManyStartsWithoutTheServer) {
    Game.Launch();
    Game.RunFor(2);
    Game.Quit();

    constexpr int Starts = 12;
    Game.Network().Break();
    for (int start = 1; start <= Starts; ++start) {
        Game.PcClockAhead = start * 24 * Hour;
        Game.Launch();
        ASSERT_TRUE(
            Game.RunUntil([&] { return Log.Count("(PC 시계)") == start; }, AwayTime::ServerTimeWaitSeconds + 1));
        Game.Quit();
    }
    const double granted = Starts * Game.Session().OfflineMaxSeconds();
    EXPECT_EQ(Game.SaveOnDisk().unverifiedGrantedSeconds, granted);

    Game.Network().Heal();
    Game.Launch();
    ASSERT_TRUE(Game.RunUntil([&] { return Game.Shows("시계 오차로 Noruk "); }, 5));
    Game.Quit();
    EXPECT_NEAR(Game.SaveOnDisk().idleDebtSeconds, granted, Hour);
}

TEST_F(Play, SaysSoWhenACatchUpThatEarnsNothingEndsARaid) {
    Game.PutSave({.lastSeenUnixSeconds = static_cast<std::int64_t>(Game.TrueUnixSeconds()) - 5});
    Game.Network().Add({.RequestSeconds = 60});
    Game.Launch();
    Game.Command(WidgetMenu::StartRaid);
    ASSERT_TRUE(Game.RunUntil([&] { return !Game.Session().Raid().Active(); }, 16));
    EXPECT_TRUE(Game.Shows("레이드 중단"));
}

TEST_F(Play, AutosavesAndTriesAgainAfterAFailedWrite) {
    Game.UseRoundBalance({{"idleSecondsPerStack", "0"}});
    Game.Files.Locked = "save";
    Game.Launch();
    Game.Type(5);
    Game.RunFor(31);
    EXPECT_EQ(Log.Count("저장 중 예외: "), 1);

    Game.Files.Locked.reset();
    Game.RunFor(30);
    EXPECT_EQ(Game.SaveOnDisk().totalStacks, 5);
    const WidgetSaveData written = Game.SaveOnDisk();
    Game.RunFor(60);
    EXPECT_EQ(Game.SaveOnDisk(), written) << "a game in which nothing happens is not written again";
}

TEST_F(Play, TellsAgainEveryFewMinutesWhileSavingFailsAndLogsItOnceAMinute) {
    constexpr std::string_view Notice = "저장 실패  디스크를 확인하세요";
    constexpr std::string_view CardLine = "이 PC에 저장 실패";
    constexpr std::string_view Fault = "저장 중 예외: injected fault";
    Game.UseRoundBalance({{"idleSecondsPerStack", "0"}});
    Game.Launch({"-panel", "rank"});
    Game.Click("ModeAccount");
    const auto failAnAutosave = [&] {
        Game.Type(1);
        const bool told = Game.RunUntil([&] { return Game.Shows(Notice); }, 31);
        Game.RunFor(SaveWriter::FailureNoticeSeconds + 1);
        return told;
    };

    Game.Files.Locked = "save";
    EXPECT_TRUE(failAnAutosave());
    EXPECT_TRUE(Game.Shows(CardLine));
    EXPECT_FALSE(failAnAutosave());
    EXPECT_TRUE(Game.Shows(CardLine));

    Log.Clear();
    int told = 0;
    for (int second = 0; second < 10 * 60; ++second) {
        const bool shown = Game.Shows(Notice);
        Game.RunFor(1);
        told += !shown && Game.Shows(Notice) ? 1 : 0;
    }
    EXPECT_EQ(told, 2);
    EXPECT_THAT(Log.Count(Fault), testing::AllOf(testing::Ge(9), testing::Le(11))) << "one line a minute";
    EXPECT_TRUE(Log.Has("번 더)"));

    Game.Files.Locked.reset();
    Game.Type(1);
    Game.RunFor(31);
    EXPECT_FALSE(Game.Shows(CardLine));
    Game.Files.Locked = "save";
    EXPECT_TRUE(failAnAutosave());
}

TEST_F(Play, TheNoticeOfAFailedSaveStandsLongEnoughToRead) {
    Game.Files.Locked = "save";
    Game.Launch();
    Game.Type(1);
    ASSERT_TRUE(Game.SoonShows("저장 실패  디스크를 확인하세요", 31));
    Game.RunFor(SaveWriter::FailureNoticeSeconds - 0.5);
    EXPECT_TRUE(Game.Shows("저장 실패  디스크를 확인하세요"));
}

TEST_F(Play, AQuitWhoseSaveFailsStaysUpUntilThePlayerHasReadWhy) {
    Game.Launch();
    Game.Type(3);
    Game.Files.Locked = "save";
    const double asked = Game.Host().GetClock().Now();
    Game.Host().Quit();
    Game.RunFor(1);
    EXPECT_TRUE(Game.Shows(QuitWithoutSaving));
    ASSERT_TRUE(Game.RunUntil([&] { return !Game.IsRunning(); }, SaveWriter::FailureNoticeSeconds + 5));
    EXPECT_GE(Game.Host().GetClock().Now() - asked, SaveWriter::FailureNoticeSeconds);
    EXPECT_EQ(Game.Host().ExitCode(), 0);

    Game.Files.Locked.reset();
    Game.Launch();
    Game.RunFor(2);
    EXPECT_FALSE(Game.Shows(LastRunUnsaved)) << "what was read is not told again";
}

TEST_F(Play, AQuitThatCannotWaitLeavesItsFailedSaveForTheNextStartToTell) {
    Game.Launch();
    Game.Type(3);
    Game.Files.Locked = "save";
    Game.Host().Quit();
    Game.RunFor(1);
    Game.Host().Quit(); // The player closes it again, or the system ends the session.
    ASSERT_TRUE(Game.RunUntil([&] { return !Game.IsRunning(); }, 1));
    EXPECT_EQ(Game.Host().ExitCode(), 0);

    Game.Files.Locked.reset();
    Game.Launch();
    EXPECT_TRUE(Game.SoonShows(LastRunUnsaved, 2));
    Game.Quit();
    Game.Launch();
    Game.RunFor(2);
    EXPECT_FALSE(Game.Shows(LastRunUnsaved)) << "it is told once";
}

TEST_F(Play, WritesOnceAtAQuitSoThatTheBackupIsTheSaveThatTheRunReplaced) {
    Game.PutSave({.totalStacks = 10});
    const std::string before = Game.Files.Contents.at(Game.Data / "save.json");
    Game.Launch();
    Game.Type(3);
    Game.Quit();
    EXPECT_EQ(Game.SaveOnDisk().totalStacks, 13);
    EXPECT_EQ(Game.Files.Contents.at(Game.Data / "save.json.bak"), before);
}

TEST_F(Play, IgnoresIdsOutsideEveryRangeButSaves) {
    Game.PutSave({.totalStacks = 1'000'000, .weaponBoxes = 9});
    Game.Launch();
    Game.Panel().CommandRequested.Raise(0);
    const WidgetSaveData before = Game.SaveOnDisk();
    EXPECT_EQ(before.stage, 1);
    for (const int id : {-1, 9, 10, 99, 101, 139, 9003, 9129, 9130, 9239, 10001, 19999, 20000, 20012, 2147483647}) {
        Game.Panel().CommandRequested.Raise(id);
        EXPECT_EQ(Game.SaveOnDisk(), before) << id;
    }

    Game.Type(1);
    const std::int64_t pressed = Game.Session().Save().totalStacks;
    ASSERT_GT(pressed, before.totalStacks);
    ASSERT_EQ(Game.SaveOnDisk().totalStacks, before.totalStacks) << "the press waits for the autosave";
    Game.Panel().CommandRequested.Raise(99);
    EXPECT_EQ(Game.SaveOnDisk().totalStacks, pressed);
}

TEST_F(Play, ADrawnPetJoinsTheHeroInTheFrameInWhichItsCardShowsIt) {
    Game.PutSave({.totalStacks = 1'000'000});
    Game.Launch();
    Game.RightClick();
    Game.Click("TabPet");
    const auto shown = [&](std::string_view path) {
        const auto* image = dynamic_cast<const Engine::Image*>(Testing::FindVisible(Game.Root(), path));
        return image ? image->GetSprite().GetTexture() : nullptr;
    };
    const Engine::TexturePtr before = shown("Party/Pet");
    ASSERT_TRUE(before);

    Game.Click("Roll");
    ASSERT_TRUE(Game.Stage().IsRevealingReward());
    int frame = 0;
    std::optional<int> joined;
    std::optional<int> revealed;
    for (; Game.Stage().IsRevealingReward(); Game.Step(), ++frame) {
        if (!joined && shown("Party/Pet") != before) {
            joined = frame;
        }
        if (!revealed && shown("PetReveal/Pet")) {
            revealed = frame;
            EXPECT_EQ(shown("PetReveal/Pet"), shown("Party/Pet")) << "the pet drawn is the one that joins";
        }
    }
    ASSERT_TRUE(revealed);
    EXPECT_EQ(joined, revealed) << "of " << frame << " frames";
}

TEST_F(Play, FinishesOneRevealBeforeItDrawsTheNext) {
    Game.PutSave({.totalStacks = 1'000'000, .weaponBoxes = 25});
    Game.Launch();
    Game.Command(WidgetMenu::RollPet);
    Game.Command(WidgetMenu::RollPet);
    Game.Command(WidgetMenu::OpenAllBoxes);
    EXPECT_EQ(Game.SaveOnDisk().spentStacks, 1000);
    EXPECT_EQ(Game.SaveOnDisk().weaponBoxes, 25);

    ASSERT_TRUE(Game.RunUntil([&] { return !Game.Stage().IsRevealingReward(); }));
    Game.Command(WidgetMenu::OpenAllBoxes);
    EXPECT_EQ(Game.SaveOnDisk().weaponBoxes, 0);
    EXPECT_TRUE(Log.Has(" … 외 15개(모두 25개)"));
}

} // namespace Noruk::Game
