#include "services/online/InProcessTransport.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

namespace Noruk::Testing {
namespace {

/// A back end that answers only the calls it was told are done, and counts how often it was pumped.
struct LateBackEnd {
    void Take(const Game::TransportRequest& request, const Game::InProcessTransport::Reply& reply) {
        Waiting.emplace_back(request.Operation, reply);
    }

    void Pump() {
        ++Pumps;
        for (std::size_t i = 0; i < Done && i < Waiting.size(); ++i) {
            if (auto& [operation, reply] = Waiting[i]; reply) {
                std::exchange(reply, {})({.Status = 200, .Body = operation});
            }
        }
    }

    std::vector<std::pair<std::string, Game::InProcessTransport::Reply>> Waiting;
    std::size_t Done = 0;
    int Pumps = 0;
};

struct InProcessTransportTest : testing::Test {
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Clock.Advance(0.1);
            Scheduler.Pump();
        }
    }

    Engine::ManualClock Clock;
    Engine::Scheduler Scheduler{Clock};
    LateBackEnd BackEnd;
    Game::InProcessTransport Transport{Scheduler, std::bind_front(&LateBackEnd::Take, &BackEnd),
                                       std::bind_front(&LateBackEnd::Pump, &BackEnd)};
};

TEST_F(InProcessTransportTest, PumpsTheBackEndOnlyAfterARequestOrAWake) {
    Engine::Task<Game::TransportAnswer> poll = Transport.Send({.Operation = "chat/poll"});
    Engine::Task<Game::TransportAnswer> save = Transport.Send({.Operation = "cloud/save"});
    Frames(1);
    ASSERT_EQ(BackEnd.Waiting.size(), 2U);
    const int afterTaking = BackEnd.Pumps;

    Frames(20);
    EXPECT_EQ(BackEnd.Pumps, afterTaking) << "a back end with nothing to do was pumped every frame";
    EXPECT_FALSE(poll.IsDone());

    // Woken from the back end's own thread, as a hashed password is.
    BackEnd.Done = 2;
    std::thread(Transport.Waker()).join();
    Frames(1);
    EXPECT_EQ(BackEnd.Pumps, afterTaking + 1);
    ASSERT_TRUE(poll.IsDone() && save.IsDone());
    EXPECT_EQ(poll.Take().Body, "chat/poll");
    EXPECT_EQ(save.Take().Body, "cloud/save");
}

TEST_F(InProcessTransportTest, AnAnswerLeftByTakingIsGivenAtOnce) {
    BackEnd.Done = 1;
    Engine::Task<Game::TransportAnswer> call = Transport.Send({.Operation = "account/get"});
    Frames(1);
    ASSERT_TRUE(call.IsDone());
    EXPECT_EQ(call.Take().Status, 200);
    EXPECT_EQ(BackEnd.Pumps, 1);
}

} // namespace
} // namespace Noruk::Testing
