#include "engine/Failure.h"

#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace Noruk::Engine {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

void Fail(RepeatedFaultLog& faults, const std::string& reason, double now) {
    try {
        throw std::runtime_error(reason);
    } catch (...) {
        faults.LogCurrentException("프레임", now);
    }
}

TEST(RepeatedFaultLog, CountsTheRepeatsThatNoLineWasWrittenFor) {
    const struct {
        std::vector<double> times;
        std::vector<std::string> lines;
    } cases[] = {
        {{0, 100}, {"프레임 중 예외: it broke", "프레임 중 예외: it broke"}},
        {{0, 10, 100}, {"프레임 중 예외: it broke", "프레임 중 예외: it broke (1번 더)"}},
        {{0, 10, 20, 60, 70}, {"프레임 중 예외: it broke", "프레임 중 예외: it broke (2번 더)"}},
    };
    for (const auto& [times, lines] : cases) {
        const Testing::LogCapture log;
        RepeatedFaultLog faults;
        for (const double time : times) {
            Fail(faults, "it broke", time);
        }
        const std::vector<std::string> written = log.Lines();
        ASSERT_EQ(written.size(), lines.size()) << testing::PrintToString(times);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_THAT(written[i], EndsWith(lines[i])) << testing::PrintToString(times);
        }
    }
}

TEST(RepeatedFaultLog, KeepsTheCountOfAFaultThatKeepsComingAmongFaultsWithChangingNumbers) {
    RepeatedFaultLog faults;
    const Testing::LogCapture log;
    Fail(faults, "it broke", 0);
    for (int i = 0; i < 100; ++i) {
        Fail(faults, "slot " + std::to_string(i) + " is missing", 0.5 * i);
        Fail(faults, "it broke", 0.5 * i + 0.25);
    }
    Fail(faults, "it broke", 60);
    Fail(faults, "slot 99 is missing", 61);

    EXPECT_EQ(log.Count("slot"), 100) << "a slot seen last is remembered";
    EXPECT_THAT(log.Lines(), testing::Contains(EndsWith("it broke (100번 더)")));
    EXPECT_EQ(log.Count("it broke"), 2);
}

} // namespace
} // namespace Noruk::Engine
