#include "app/shell/MobileLayout.h"
#include "session/WidgetMenu.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace Noruk::Game {

namespace {

using Engine::Rect;
using Engine::TouchPhase;

struct Portrait : testing::Test {
    Portrait() { Game.UseRoundBalance({{"idleSecondsPerStack", "0"}}); }

    void LaunchOnAPhone(std::vector<std::string> arguments = {}) {
        Game.HostOptions.Info.IsPhone = true;
        Game.HostOptions.PixelWidth = 1080;
        Game.HostOptions.PixelHeight = 2400;
        Game.HostOptions.SafeArea = Rect{0, 63, 1080, 2274};
        Game.Launch(std::move(arguments));
    }
    void Touch(int finger, TouchPhase phase, Engine::Vec2 point) {
        Game.Host().GetInput().AddTouch({finger, phase, point});
        Game.Step();
    }
    [[nodiscard]] std::int64_t Presses() { return Game.Session().Save().totalStacks; }

    Testing::LogCapture Log;
    Testing::TestServer Server;
    Testing::TestGame Game{&Server};
};

} // namespace

TEST(MobileLayout, TakesTheLargestScaleThatLeavesRoomToRub) {
    const struct {
        int width;
        Rect safe;
        int scale;
        Rect frame, stage, panel, zone;
    } cases[] = {
        {1080, {0, 63, 1080, 2274}, 3, {0, 21, 360, 758}, {2, 624, 356, 132}, {2, 292, 356, 330}, {2, 2, 356, 288}},
        {1440, {0, 0, 1440, 1600}, 2, {0, 0, 720, 800}, {2, 666, 716, 132}, {2, 334, 716, 330}, {2, 2, 716, 330}},
        {300, {0, 0, 300, 400}, 1, {0, 0, 300, 400}, {2, 266, 296, 132}, {2, -66, 296, 330}, {2, 2, 296, 0}},
    };
    for (const auto& [width, safe, scale, frame, stage, panel, zone] : cases) {
        const auto layout = MobileLayout::Compute(width, safe, 360, 136, 332, 2);
        EXPECT_EQ(std::tuple(layout.Scale, layout.Frame, layout.Stage, layout.Panel, layout.Zone),
                  std::tuple(scale, frame, stage, panel, zone))
            << width;
    }
}

TEST_F(Portrait, CountsRubbingInCanvasUnitsWhereverTheFingerSlides) {
    LaunchOnAPhone({"-panel", "spec"});
    EXPECT_TRUE(Game.Host().IsUpright());
    EXPECT_EQ(Game.Panel().ActiveTab(), PanelTab::Box);

    Touch(1, TouchPhase::Began, {500, 880});
    Touch(1, TouchPhase::Moved, {500, 951});
    EXPECT_EQ(Presses(), 0);
    EXPECT_EQ(Game.Host().FrameRate(), 60);
    Touch(1, TouchPhase::Moved, {500, 1025});
    Touch(1, TouchPhase::Ended, {500, 1025});
    EXPECT_EQ(Presses(), 2);

    Touch(2, TouchPhase::Began, {500, 1025});
    Touch(2, TouchPhase::Moved, {500, 300});
    Touch(3, TouchPhase::Began, {100, 300});
    Touch(3, TouchPhase::Cancelled, {100, 300});
    EXPECT_EQ(Presses(), 2) << "a finger of the panel's never rubs, and a cancelled one never taps";

    Touch(4, TouchPhase::Began, {100, 300});
    Touch(4, TouchPhase::Ended, {100, 300});
    EXPECT_EQ(Presses(), 3);
}

TEST_F(Portrait, SavesAndLetsGoWhenItGoesToTheBackground) {
    LaunchOnAPhone();
    Touch(1, TouchPhase::Began, {100, 300});
    Touch(1, TouchPhase::Moved, {400, 300});
    Game.Host().SetPaused(true);
    EXPECT_EQ(Game.SaveOnDisk().totalStacks, 4);
    Game.Host().SetPaused(false);
    Touch(1, TouchPhase::Moved, {900, 300});
    EXPECT_EQ(Presses(), 4);
}

TEST_F(Portrait, AsksOnThePhonesKeyboard) {
    LaunchOnAPhone({"-panel", "rank"});
    Game.RunFor(3);
    Game.Command(WidgetMenu::RenamePlayer);
    auto* keyboard = Game.Host().GetInput().OpenKeyboard();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->OpenedWith.MaxLength, 12);
    keyboard->Text = "노룩이";
    keyboard->Status = Engine::ScreenKeyboard::Status::Done;
    EXPECT_TRUE(Game.RunUntil([&] { return Game.Shows("노룩이"); }, 5));
    EXPECT_EQ(Game.Host().GetInput().OpenKeyboard(), nullptr);
}

TEST_F(Portrait, RunsOnTheDesktopWithTheMouseForAFinger) {
    Game.Launch({"-mobile"});
    EXPECT_EQ(Game.Host().GetCanvas().PixelHeight(), 1480);
    Game.Type(5);
    EXPECT_EQ(Presses(), 0) << "there is no input hook";

    Engine::ScriptedInput& input = Game.Host().GetInput();
    for (int tap = 0; tap < 3; ++tap) {
        input.PressMouse({100, 100});
        input.ReleaseMouse({100, 100});
    }
    Game.RunFor(2);
    input.PressMouse({2 * 132, 1480 - 2 * (136 - 34)});
    input.ReleaseMouse({2 * 132, 1480 - 2 * (136 - 34)});
    Game.RunFor(1);
    EXPECT_EQ(Presses(), 4) << "a tap on the monster is a press too";

    Game.Panel().LanguageRequested.Raise("en");
    Game.Step();
    EXPECT_THAT(Game.Launches.at(0).Arguments, testing::ElementsAre("-mobile", "-panel", "settings"));

    Game.Launch({"-mobile"});
    Game.Panel().WindowSettingRequested.Raise(WindowSetting::Quit);
    Game.Step();
    EXPECT_FALSE(Game.IsRunning());
}

} // namespace Noruk::Game
