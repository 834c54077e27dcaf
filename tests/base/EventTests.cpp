#include "base/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace Noruk::Base {

TEST(Event, LetsAHandlerSubscribeAndRaiseAgain) {
    Event<int> event;
    std::string calls;
    Subscription later;
    const Subscription first = event.Subscribe([&](int value) {
        calls += "a" + std::to_string(value);
        if (value == 1) {
            later = event.Subscribe([&](int again) { calls += "b" + std::to_string(again); });
            event.Raise(2);
        }
    });
    event.Raise(1);
    EXPECT_EQ(calls, "a1a2b2");
}

TEST(Event, CallsAHandlerOnlyWhileItsHandleLives) {
    Event<> event;
    std::string calls;
    std::optional<Subscription> a = event.Subscribe([&] { calls += "a"; });
    Subscription b = event.Subscribe([&] { calls += "b"; });
    Subscriptions c;
    c += event.Subscribe([&] { calls += "c"; });
    event.Raise();

    Subscription moved = std::move(b);
    event.Raise();
    a.reset();
    event.Raise();
    moved = event.Subscribe([&] { calls += "d"; });
    event.Raise();
    c = {};
    moved.End();
    event.Raise();
    EXPECT_EQ(calls, "abcabcbccd");
}

TEST(Event, AHandleMayOutliveItsEvent) {
    const auto state = std::make_shared<int>(0);
    Subscription kept;
    Subscriptions many;
    {
        Event<int> event;
        kept = event.Subscribe([state](int value) { *state += value; });
        many += event.Subscribe([state](int value) { *state += value; });
        event.Raise(1);
    }
    EXPECT_EQ(*state, 2);
    EXPECT_EQ(state.use_count(), 1) << "the event lets its handlers go with it";
    kept.End();
    kept = {};
}

TEST(Event, ASubscriptionEndedDuringARaiseIsNotCalledAgain) {
    Event<> event;
    std::string calls;
    Subscription second;
    Subscription first = event.Subscribe([&] {
        calls += "a";
        second.End();
        first.End();
    });
    second = event.Subscribe([&] { calls += "b"; });
    const Subscription third = event.Subscribe([&] { calls += "c"; });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, "acc");

    // Ended slots are dropped by the next subscription, which is then called in their place.
    const Subscription fourth = event.Subscribe([&] { calls += "d"; });
    event.Raise();
    EXPECT_EQ(calls, "acccd");
}

} // namespace Noruk::Base
