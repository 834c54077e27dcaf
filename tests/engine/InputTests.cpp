#include "engine/InputQueue.h"

#include <gtest/gtest.h>

namespace Noruk::Engine {
namespace {

TEST(InputQueue, SpreadsAQuickClickOverTwoFramesEachAtItsOwnPlace) {
    InputQueue input;
    input.MoveMouse({1, 1});
    input.PressMouse({2, 2});
    input.MoveMouse({3, 3});
    input.ReleaseMouse({4, 4});
    input.MoveMouse({5, 5});

    const struct {
        float At;
        bool Pressed, Held, Released;
    } frames[] = {{2, true, true, false}, {4, false, false, true}, {5, false, false, false}};
    for (const auto& expected : frames) {
        input.BeginFrame();
        EXPECT_EQ(input.Frame().MousePosition.X, expected.At);
        EXPECT_EQ(input.Frame().MousePressed, expected.Pressed);
        EXPECT_EQ(input.Frame().MouseHeld, expected.Held);
        EXPECT_EQ(input.Frame().MouseReleased, expected.Released);
    }
}

TEST(InputQueue, ShowsEveryFingersBeginningAndEnd) {
    using enum TouchPhase;
    using Phases = std::vector<std::pair<int, TouchPhase>>;
    InputQueue input;
    const auto nextFrame = [&input] {
        input.BeginFrame();
        Phases phases;
        for (const Touch& touch : input.Frame().Touches) {
            phases.emplace_back(touch.Id, touch.Phase);
        }
        return phases;
    };
    for (const auto& [id, phase] : Phases{{1, Began}, {1, Moved}, {1, Ended}, {2, Began}, {1, Began}, {9, Moved}}) {
        input.AddTouch({id, phase});
    }
    EXPECT_EQ(nextFrame(), (Phases{{1, Began}, {2, Began}}));
    EXPECT_EQ(nextFrame(), (Phases{{1, Ended}, {2, Stationary}}));
    input.AddTouch({2, Cancelled});
    EXPECT_EQ(nextFrame(), (Phases{{2, Cancelled}, {1, Began}}));
    EXPECT_EQ(nextFrame(), (Phases{{1, Stationary}}));
}

TEST(InputQueue, TakesTextOnlyWhileTypingAndHandsItOverOnce) {
    InputQueue input;
    input.Type("early");
    input.SetTyping(true);
    input.Type("가");
    input.Compose("ㄴ");
    input.BeginFrame();
    EXPECT_EQ(input.Frame().TypedText, "가");
    input.BeginFrame();
    EXPECT_EQ(input.Frame().TypedText, "");
    EXPECT_EQ(input.Frame().Composition, "ㄴ");
    input.SetTyping(false);
    input.BeginFrame();
    EXPECT_EQ(input.Frame().Composition, "");
}

} // namespace
} // namespace Noruk::Engine
