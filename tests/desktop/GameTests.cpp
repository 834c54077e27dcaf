#include "support/Folders.h"
#include "support/posix/DesktopPlayer.h"

#include <gmock/gmock.h>

#include <csignal>

namespace Noruk::Testing {
namespace {

using Save = Game::WidgetSaveData;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view FailedStart = "시작하지 못했다 — 끝낸다: ";

/// As when the player logs off.
void EndSession(DesktopPlayer& player) {
    if (NestedDesktop::RunsWindowsBuild()) {
        player.Desktop.RunTool({SourceFolder() / "scripts/wine", "wineboot", "--end-session"});
    } else {
        player.Process().Signal(SIGTERM);
    }
}

TEST(RealGame, PressesInAnotherProgramEarnGoldThatEitherWayOfQuittingSaves) {
    DesktopPlayer player;
    player.PutSave({.idleDebtSeconds = 3600}); // So that nothing comes in by itself.

    // The game hears of the click after the keys, so it has counted them all once the panel is open.
    player.Launch();
    player.TypeInTheOtherProgram("hello");
    player.Desktop.InjectKey();
    player.OpenPanel();
    player.CloseGame();
    EXPECT_EQ(player.Process().WaitForExit(), 0);
    EXPECT_EQ(player.SaveOnDisk().totalStacks, 6);

    player.Launch();
    player.TypeInTheOtherProgram("bye");
    player.SaveInTheOtherProgram(); // Two presses. Otherwise Notepad holds the log-off up to ask.
    player.OpenPanel();
    EndSession(player);
    EXPECT_EQ(player.Process().WaitForExit(), 0);
    EXPECT_EQ(player.SaveOnDisk().totalStacks, 12);
    EXPECT_THAT(player.Log(), Not(testing::ContainsRegex(":[0-9][0-9] [WE] ")));
}

// The keys go where the keyboard is, as a player's do: into the dialog as it opens, and back to the other program when
// the chat's typing ends.
TEST(RealGame, TheKeyboardGoesToTheRenameDialogAndBackToTheOtherProgramAfterTheChat) {
    DesktopPlayer player;
    player.Launch();
    player.OpenPanel();
    player.Click({"랭킹"}, player.Sees("계정"));
    player.Click({"계정"}, player.Sees("닉네임 변경"));
    player.Click({"닉네임 변경"}, player.HasWindow("닉네임 변경"));
    player.Answer("닉네임 변경", "노루왕");
    player.Await(player.Sees("노루왕"), "the new name");
    player.TypeInTheOtherProgram("and", false);

    player.Click({"채팅"}, player.Sees("메시지 입력"));
    player.Say("안녕");
    player.Desktop.PressKey("Escape", 1, false);
    player.Await(player.Sees("메시지 입력"), "the typing to end");
    if (NestedDesktop::RunsWindowsBuild()) {
        // Wine hands the keyboard to another program's window only for a click on it (see the README).
        player.ClickOutsideThePanel();
    }
    player.TypeInTheOtherProgram("back", false);
}

// Without a session bus, as on many desktops, the system's libraries go looking for one. In the sanitizer build a
// report of any kind makes the exit code 1.
TEST(RealGame, PlaysWithThePanelOpenAndQuitsCleanlyWithoutASessionBus) {
    DesktopPlayer player;
    player.Variables = {"DBUS_SESSION_BUS_ADDRESS"};
    player.PutSave({.idleDebtSeconds = 3600});
    player.Launch();
    player.OpenPanel();
    player.Click({"무기"}, player.Sees("장착"));
    player.Click({"설정"}, player.Sees("투명도"));
    player.TypeInTheOtherProgram("play");
    player.CloseGame();
    EXPECT_EQ(player.Process().WaitForExit(), 0);
    EXPECT_THAT(player.Process().Output(), Not(HasSubstr("Sanitizer")));
}

TEST(RealGame, AStartWithoutATableOrADisplaySaysWhyAndLeavesTheSaveAlone) {
    DesktopPlayer player;
    const Save save{.totalStacks = 77};
    player.PutSave(save);

    const TempFolder copy;
    const std::filesystem::path program = NestedDesktop::ProgramFile("bin/noruk");
    std::filesystem::copy(program, copy.Path());
    std::filesystem::copy(program.parent_path() / "Resources", copy / "Resources",
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove(copy / "Resources/Data/Weapons.csv");
    const auto incomplete = player.Desktop.Start((copy / "noruk").string());
    EXPECT_EQ(incomplete->WaitForExit(), 1);
    EXPECT_THAT(incomplete->Last(FailedStart), HasSubstr("Weapons"));
    EXPECT_THAT(player.Log(), HasSubstr(FailedStart));

    // Windows always has a display, so that build is asked for a kind that it does not have.
    const auto blind =
        player.Desktop.Start("bin/noruk", {}, {NestedDesktop::RunsWindowsBuild() ? "SDL_VIDEODRIVER=x11" : "DISPLAY"});
    EXPECT_EQ(blind->WaitForExit(), 1);
    EXPECT_THAT(blind->Last(FailedStart), HasSubstr("화면을 열지 못했다"));
    EXPECT_EQ(player.SaveOnDisk(), save);
}

// A wait for a game that has died fails at once, and says how it ended, rather than after its full time.
TEST(RealGame, AWaitForAGameThatHasEndedFailsAtOnceWithItsExitCodeAndOutput) {
    DesktopPlayer player;
    player.Variables = {NestedDesktop::RunsWindowsBuild() ? "SDL_VIDEODRIVER=x11" : "DISPLAY"};
    EXPECT_THAT([&] { player.Launch(); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(HasSubstr("the game ended with code 1"), HasSubstr("화면을 열지 못했다"))));
}

TEST(RealGame, AMouseToursThePanelAndAnotherLanguageStartsTheGameAgain) {
    constexpr int ToTheNextCard = 68;
    constexpr int ToTheRowsButton = 270;
    DesktopPlayer player;
    player.PutSave({.totalStacks = 1'000'000'000,
                    .weaponId = "wooden_sword",
                    .weaponCopies = {{"iron_sword", 1}},
                    .weaponBoxes = 3});
    player.Launch();
    player.OpenPanel();

    player.Click({"무기"}, player.Sees("장착"));
    player.Click({"장착", ToTheNextCard}, player.HasSaved([](const Save& s) { return s.weaponId == "iron_sword"; }));
    player.Click({"상자"}, player.Sees("모두 열기"));
    player.Click({"모두 열기"}, player.HasSaved([](const Save& s) { return s.weaponBoxes == 0; }));
    player.Click({"강화"}, player.Sees("치명타"));
    player.Click({"치명타", ToTheRowsButton}, player.HasSaved([](const Save& s) { return s.critLevel == 1; }));
    const Save beforeTheDraw = player.SaveOnDisk();
    player.Click({"펫"}, player.Sees("뽑기"));
    player.Click({"뽑기"}, player.HasSaved([&](const Save& s) { return s.petCopies != beforeTheDraw.petCopies; }));
    player.Click({"설정"}, player.Sees("투명도"));
    player.Click({"자동 도전 켬"}, player.Sees("자동 도전 끔"));
    player.ClickOutsideThePanel();
    player.TypeInTheOtherProgram("work");

    player.OpenPanel();
    player.Click({"English"}, player.HasRestarted());
    EXPECT_EQ(player.Process().WaitForExit(), 0);
    player.AwaitStart(DesktopPlayer::Shows::Panel);
    player.Await(player.Sees("Transparency"), "English, on the settings card still");
    EXPECT_TRUE(player.Sees("Gear")());
    EXPECT_FALSE(player.Sees("무기")());
    player.CloseGame();

    const Save save = player.SaveOnDisk();
    EXPECT_GT(save.spentStacks, beforeTheDraw.spentStacks);
    EXPECT_EQ(save.critLevel, 1);
    EXPECT_TRUE(save.bossAutoOff);
    EXPECT_THAT(player.Log(), Not(testing::ContainsRegex(":[0-9][0-9] [WE] ")));
}

} // namespace
} // namespace Noruk::Testing
