#include "base/Errors.h"
#include "platform/GlobalInputHook.h"
#include "platform/input/ClickQueue.h"
#include "support/FakeDesktop.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace Noruk::Platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr ScreenPoint Inside{110, 210};
constexpr ScreenPoint Outside{10, 10};
constexpr WidgetClick OutsideDown{WidgetClickKind::OutsideDown};

class InputHook : public testing::Test {
protected:
    InputHook() {
        desktop.Window.Rect = {100, 200, 460, 336};
        hook.SetWidgetRect(desktop.Window.Rect);
        hook.Start(10, 10);
    }

    void Tap(int key, double holdMs = 0) {
        desktop.Send({.Kind = InputKind::KeyDown, .Key = key});
        desktop.InputMs += holdMs;
        desktop.Send({.Kind = InputKind::KeyUp, .Key = key});
    }

    std::vector<WidgetClick> Clicks() {
        std::vector<WidgetClick> clicks;
        while (const auto click = hook.TryDequeueClick()) {
            clicks.push_back(*click);
        }
        return clicks;
    }

    Testing::FakeDesktop desktop;
    GlobalInputHook hook{desktop};
};

TEST_F(InputHook, CountsAHeldKeyOnceEvenWhenAProgramReleasesIt) {
    for (int repeat = 0; repeat < 100; ++repeat) {
        desktop.Send({.Kind = InputKind::KeyDown, .Key = 'A'});
        desktop.Send({.Kind = InputKind::KeyUp, .Key = 'A', .Injected = true});
        desktop.InputMs += 30;
    }
    EXPECT_EQ(hook.AcceptedPresses(), 1);
    EXPECT_EQ(hook.RateLimitedPresses() + hook.MacroSuspectPresses() + hook.InjectedPresses(), 0);

    desktop.Send({.Kind = InputKind::KeyUp, .Key = 'A'});
    Tap('A');
    Tap(-1);
    Tap(256);
    EXPECT_EQ(hook.AcceptedPresses(), 2);
}

TEST_F(InputHook, InjectedInputNeitherAttacksNorClicks) {
    desktop.Send({.Kind = InputKind::KeyDown, .Key = 'A', .Injected = true});
    desktop.Send({.Kind = InputKind::ButtonDown, .Position = Inside, .Injected = true});
    desktop.Send({.Kind = InputKind::ButtonUp, .Button = MouseButton::Right, .Position = Inside, .Injected = true});
    desktop.Send({.Kind = InputKind::Wheel, .Wheel = WheelDelta, .Position = Inside, .Injected = true});
    EXPECT_EQ(hook.InjectedPresses(), 2);
    EXPECT_EQ(hook.AcceptedPresses(), 0);
    EXPECT_THAT(Clicks(), IsEmpty());
}

TEST_F(InputHook, LimitsABurstButStillPassesItsClicksOn) {
    for (int key = 0; key < 10; ++key) {
        Tap(key);
    }
    desktop.Send({.Kind = InputKind::ButtonDown, .Position = Inside});
    EXPECT_EQ(hook.AcceptedPresses(), 10);
    EXPECT_EQ(hook.RateLimitedPresses(), 1);
    EXPECT_EQ(Clicks().size(), 1U);
}

TEST_F(InputHook, SuspectsKeysThatAreTooRegular) {
    const struct {
        int otherKey;
        double hold, otherHold;
        int suspects;
    } cases[] = {{'A', 30, 90, 6}, {'B', 50, 50, 6}, {'B', 30, 90, 0}};
    for (const auto& [otherKey, hold, otherHold, suspects] : cases) {
        hook.Stop();
        hook.Start(10, 10);
        for (int press = 0; press < 70; ++press) {
            const double held = press % 2 == 0 ? hold : otherHold;
            Tap(press % 2 == 0 ? 'A' : otherKey, held);
            desktop.InputMs += 100 - held;
        }
        EXPECT_EQ(hook.MacroSuspectPresses(), suspects) << otherKey << " held " << otherHold;
        EXPECT_EQ(hook.AcceptedPresses(), 70 - suspects);
    }
}

TEST_F(InputHook, SuspectsRegularClicksUnlessAHandMovesTheMouse) {
    for (const bool injectedMoves : {true, false}) {
        hook.Stop();
        hook.Start(10, 10);
        for (int press = 0; press < 70; ++press) {
            desktop.Send({.Kind = InputKind::MouseMove, .Injected = injectedMoves});
            desktop.Send({.Kind = InputKind::ButtonDown});
            desktop.InputMs += 100;
        }
        EXPECT_EQ(hook.MacroSuspectPresses(), injectedMoves ? 6 : 0);
    }
}

TEST_F(InputHook, SuspectPressesSpendNoTokens) {
    for (int press = 0; press < 300; ++press) {
        Tap('A');
        desktop.InputMs += 20;
    }
    const std::int64_t before = hook.AcceptedPresses();
    for (int click = 0; click < 10; ++click) {
        desktop.Send({.Kind = InputKind::ButtonDown});
    }
    EXPECT_EQ(hook.AcceptedPresses(), before + 10);
}

TEST_F(InputHook, QueuesOnlyTheClicksThatConcernTheWidget) {
    const auto clickEverything = [&](ScreenPoint at) {
        for (const auto button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle, MouseButton::Extra}) {
            desktop.Click(at, button);
        }
        desktop.TurnWheel(-2);
        return Clicks();
    };
    EXPECT_THAT(clickEverything(Outside), IsEmpty());

    hook.SetReportOutsideClicks(true);
    EXPECT_THAT(clickEverything({100, 200}), ElementsAre(WidgetClick{WidgetClickKind::LeftDown, 100, 200},
                                                         WidgetClick{WidgetClickKind::RightUp, 100, 200},
                                                         WidgetClick{WidgetClickKind::Wheel, 0, 0, -2}));
    EXPECT_THAT(clickEverything({460, 300}), ElementsAre(OutsideDown, OutsideDown));

    desktop.Covered = {0, 0, 200, 300};
    EXPECT_THAT(clickEverything(Inside), ElementsAre(OutsideDown, OutsideDown));
    EXPECT_EQ(hook.AcceptedPresses(), 16);
}

TEST_F(InputHook, AddsUpPartsOfAWheelNotch) {
    const struct {
        int delta;
        ScreenPoint at;
        int notches;
    } turns[] = {{40, Inside, 0},  {40, Inside, 0},  {40, Outside, 0}, {40, Inside, 1},
                 {240, Inside, 2}, {-60, Inside, 0}, {-60, Inside, -1}};
    for (const auto& [delta, at, notches] : turns) {
        desktop.Send({.Kind = InputKind::Wheel, .Wheel = delta, .Position = at});
        const auto click = hook.TryDequeueClick();
        EXPECT_EQ(click.has_value(), notches != 0);
        EXPECT_EQ(click.value_or(WidgetClick{}).Delta, notches);
    }
}

TEST_F(InputHook, UnreadClicksDoNotPileUp) {
    for (int click = 0; click < 1000; ++click) {
        desktop.Click(Inside);
    }
    EXPECT_EQ(hook.AcceptedPresses(), 1000);
    EXPECT_EQ(Clicks().size(), ClickQueue::Capacity);
    desktop.Click(Inside);
    EXPECT_EQ(Clicks().size(), 1U);
}

TEST_F(InputHook, CountsFaultsAndLogsTheFirst) {
    const Testing::LogCapture log;
    desktop.OnCoverAsked = [] { throw std::runtime_error("broken"); };
    desktop.Click(Inside);
    desktop.Click(Inside);
    EXPECT_EQ(hook.CallbackFaults(), 2);
    EXPECT_EQ(hook.AcceptedPresses(), 2);
    EXPECT_THAT(log.Lines(), ElementsAre("[GlobalInputHook] 훅 콜백 예외 — 이후는 개수만 센다: broken"));

    // Whatever is thrown, nothing leaves the callback and every press still counts.
    desktop.OnCoverAsked = [] { throw 42; };
    EXPECT_NO_THROW(desktop.Click(Inside));
    EXPECT_EQ(hook.CallbackFaults(), 3);
    EXPECT_EQ(hook.AcceptedPresses(), 3);
}

TEST_F(InputHook, StartsAfreshOnlyAfterAStop) {
    desktop.Click(Inside);
    hook.Start(1, 1);
    hook.Stop();
    hook.Stop();
    desktop.TypeKeys(1);
    EXPECT_EQ(hook.AcceptedPresses(), 1);

    EXPECT_THROW(hook.Start(0, 10), Base::OutOfRangeError);
    EXPECT_FALSE(hook.IsRunning());

    hook.Start(10, 10);
    EXPECT_TRUE(hook.IsRunning());
    EXPECT_EQ(hook.AcceptedPresses(), 0);
    EXPECT_THAT(Clicks(), IsEmpty());
}

TEST(ClickQueue, HandsClicksToAnotherThreadWholeAndInOrder) {
    ClickQueue queue;
    std::atomic<bool> done = false;
    std::thread producer([&] {
        for (int i = 1; i <= 200'000; ++i) {
            queue.Push({.X = i, .Y = -i});
        }
        done = true;
    });
    int last = 0;
    bool sound = true;
    for (bool finished = false; !finished;) {
        finished = done;
        while (const auto click = queue.TryPop()) {
            sound = sound && click->X > last && click->Y == -click->X;
            last = click->X;
        }
    }
    producer.join();
    EXPECT_TRUE(sound);
    EXPECT_GE(last, static_cast<int>(ClickQueue::Capacity));
}

} // namespace
} // namespace Noruk::Platform
