#include "core/ErrorOf.h"
#include "core/MacroPatternDetector.h"
#include "core/PressFilter.h"
#include "core/RubPressCounter.h"

#include <gmock/gmock.h>

#include <limits>

namespace Noruk::Core {

namespace {

constexpr std::uint32_t LastTick = std::numeric_limits<std::uint32_t>::max();

int Drain(PressRateLimiter& limiter, std::uint32_t timeMs) {
    int taken = 0;
    while (taken < 100 && limiter.TryTake(timeMs)) {
        ++taken;
    }
    return taken;
}

} // namespace

TEST(PressFilter, CountsAHeldKeyOnceUnlessItsKeyUpWasLost) {
    PressFilter filter;
    EXPECT_TRUE(filter.Press(65, 0));
    EXPECT_FALSE(filter.Press(65, 1499));
    EXPECT_FALSE(filter.Press(65, 2998));
    EXPECT_TRUE(filter.Press(65, 4498));
    EXPECT_TRUE(filter.Press(66, 4498));
    filter.Release(65);
    EXPECT_TRUE(filter.Press(65, 4499));

    EXPECT_TRUE(filter.Press(255, LastTick - 10));
    EXPECT_FALSE(filter.Press(255, 20));
    for (const int key : {-1, 256}) {
        filter.Release(key);
        EXPECT_FALSE(filter.Press(key, 0));
    }
}

TEST(PressRateLimiter, RefillsSteadilyAcrossLateEventsAndClockJumps) {
    PressRateLimiter limiter(10, 10);
    const struct {
        std::uint32_t timeMs;
        int taken;
    } steps[] = {
        {100000, 10}, {100100, 1}, {40100, 0}, {100350, 2}, {200000, 10}, {139999, 10}, {LastTick - 99, 10}, {200, 3},
    };
    for (const auto& [timeMs, taken] : steps) {
        EXPECT_EQ(Drain(limiter, timeMs), taken) << timeMs;
    }
    EXPECT_ERROR(PressRateLimiter(0, 0), "range: perSecond");
    EXPECT_ERROR(PressRateLimiter(10, 0), "range: burst");
}

TEST(MacroPatternDetector, NeedsAnEvenRhythmAndASecondSign) {
    const struct {
        std::string_view name;
        int presses;
        double beatMs, wobbleMs, holdWobbleMs;
        int cues;
        bool suspect;
    } cases[] = {
        {"even holds", 65, 100, 0, 0, 0, true},          {"too few presses", 64, 100, 0, 0, 64, false},
        {"rhythm alone", 65, 100, 0, 30, 0, false},      {"enough cues", 65, 100, 0, 30, 58, true},
        {"one cue short", 65, 100, 0, 30, 57, false},    {"inside the band", 200, 100, 10, 0, 0, true},
        {"a human wobble", 200, 100, 12, 0, 200, false}, {"the band grows with the beat", 200, 1000, 25, 0, 0, true},
    };
    for (const auto& [name, presses, beatMs, wobbleMs, holdWobbleMs, cues, suspect] : cases) {
        MacroPatternDetector detector;
        double timeMs = 0;
        for (int press = 0; press < presses; ++press) {
            timeMs += beatMs + wobbleMs * (press % 2);
            detector.Press(timeMs, press >= presses - cues);
            detector.Release(50 + holdWobbleMs * (press % 2));
        }
        EXPECT_EQ(detector.IsSuspect(), suspect) << name;
    }
}

TEST(RubPressCounter, TurnsTravelAndTapsIntoPresses) {
    RubPressCounter counter(24, {10, 10});
    EXPECT_EQ(counter.Move(1, 0, 0, 0), 0);
    EXPECT_EQ(counter.Move(1, 30, 40, 0), 2);
    EXPECT_EQ(counter.End(1, 30, 62, 0), 1) << "2 carried and 22 more";

    counter.Begin(1, 0, 0);
    EXPECT_EQ(counter.End(1, 5, 0, 0), 1) << "a tap";
    counter.Begin(1, 0, 0);
    EXPECT_EQ(counter.End(1, 8, 0, 0), 0);
    counter.Begin(1, 0, 0);
    counter.Cancel(1);
    EXPECT_EQ(counter.End(1, 0, 0, 0), 0);

    counter.Begin(1, 0, 0);
    EXPECT_EQ(counter.Move(1, 240, 0, 0), 6);
    EXPECT_EQ(counter.Press(0), 0);
    EXPECT_EQ(counter.Accepted(), 10);
    EXPECT_EQ(counter.RateLimited(), 5);
}

TEST(RubPressCounter, SurvivesTooManyFingersAndWildPositions) {
    RubPressCounter counter(24, {10, 10});
    for (int id = 0; id <= RubPressCounter::MaxPointers; ++id) {
        counter.Begin(id, 0, 0);
    }
    EXPECT_EQ(counter.ActivePointers(), 10);
    EXPECT_EQ(counter.Move(10, 100, 0, 0), 0);
    EXPECT_EQ(counter.Move(0, std::numeric_limits<float>::infinity(), 0, 0), 0);
    EXPECT_EQ(counter.Move(1, 1e18F, 0, 0), 10);
    counter.Clear();
    EXPECT_EQ(counter.ActivePointers(), 0);
}

} // namespace Noruk::Core
