#include "backend/Refusal.h"
#include "backend/Throttle.h"

#include <gtest/gtest.h>

namespace Noruk::Testing {
namespace {

TEST(Throttle, AsksWithoutCountingAndLocksNobodyOutWhenTheClockIsSetBack) {
    constexpr std::int64_t Now = 1'800'000'000;
    Backend::Throttle throttle(2, 1);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(throttle.Allows("key", Now));
    }
    throttle.Take("key", Now);
    throttle.Take("key", Now);
    EXPECT_FALSE(throttle.Allows("key", Now));
    EXPECT_THROW(throttle.Take("key", Now), Backend::Refusal);
    EXPECT_TRUE(throttle.Allows("other", Now));

    const std::int64_t setBack = Now - 3600;
    EXPECT_TRUE(throttle.Allows("key", setBack));
    EXPECT_NO_THROW(throttle.Take("key", setBack));
}

} // namespace
} // namespace Noruk::Testing
