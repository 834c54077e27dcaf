#include "base/Event.h"

#include <gtest/gtest.h>

namespace Noruk::Base {

TEST(Event, LetsAHandlerSubscribeAndRaiseAgain) {
    Event<int> event;
    std::string calls;
    event.Subscribe([&](int value) {
        calls += "a" + std::to_string(value);
        if (value == 1) {
            event.Subscribe([&](int later) { calls += "b" + std::to_string(later); });
            event.Raise(2);
        }
    });
    event.Raise(1);
    EXPECT_EQ(calls, "a1a2b2");
}

} // namespace Noruk::Base
