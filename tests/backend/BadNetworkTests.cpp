#include "support/LogCapture.h"
#include "support/TestBackend.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Noruk::Testing {
namespace {

using Fault = TestNetwork::Fault;
using Game::ServiceError;
using Json = nlohmann::json;

struct BadNetwork : testing::Test {
    Json Function(const std::string& name, const Json& arguments = {}) {
        return World.Await(Device.Services().Functions().Call(name, arguments));
    }
    Json ClaimAll() { return Function("ClaimMail", {{"mailId", ""}})["granted"]; }
    Json Buy() { return Function("Lottery", {{"action", "buy"}, {"number", 3}})["numbers"]; }
    std::string Save(TestDevice& device, const std::string& value, const std::string& lock) {
        return World.Await(device.Services().Cloud().Save("save", value, lock));
    }

    LogCapture Log;
    TestBackend World;
    TestDevice Device{World};
    std::string Player = Device.SignIn();
};

TEST_F(BadNetwork, ALostAnswerIsAskedForAgainAndTheCallCountsOnce) {
    World.Service.PostMail(Player, {.Title = "gift"});
    const auto loseTwo = [this] { Device.Network.Add({.Trouble = Fault::LoseAnswer, .Times = 2}); };
    loseTwo();
    EXPECT_EQ(ClaimAll().size(), 1U);
    loseTwo();
    EXPECT_EQ(Buy(), Json({3}));
    loseTwo();
    EXPECT_NO_THROW(Save(Device, "two", Save(Device, "one", "")));
    loseTwo();
    EXPECT_NO_THROW(World.Await(Device.Services().Authentication().AddUsernamePassword("alice", "Tr0ub4dor&3")));
}

TEST_F(BadNetwork, WhatThePlayerNeverHeardOfIsTakenBackButAClaim) {
    World.Service.PostMail(Player, {.Title = "gift"});
    const std::string lock = Save(Device, "one", "");
    Device.Network.Break("functions/", Fault::LoseAnswer);
    Device.Network.Break("cloud/", Fault::LoseAnswer);
    EXPECT_THROW(ClaimAll(), ServiceError);
    EXPECT_THROW(Buy(), ServiceError);
    EXPECT_THROW(Save(Device, "two", lock), ServiceError);
    EXPECT_THROW(Save(Device, "three", lock), ServiceError);
    Device.Network.Break();
    World.Step(86400);
    EXPECT_THROW(Save(Device, "four", lock), ServiceError);

    Device.Network.Heal();
    Device.Services().Authentication().SignOut();
    Device.SignIn();
    EXPECT_NO_THROW(Save(Device, "five", lock)) << "its own unheard writes are no takeover";
    EXPECT_THROW(Save(Device, "six", lock), Game::WriteConflictError);
    EXPECT_TRUE(ClaimAll().empty()) << "a claim given up keeps what it granted";
    EXPECT_TRUE(Function("Lottery", {{"action", "state"}})["last"].is_null());
}

TEST_F(BadNetwork, AnUnheardWriteDoesNotHideATakeover) {
    const std::string lock = Save(Device, "one", "");
    Device.Network.Break("", Fault::LoseAnswer);
    EXPECT_THROW(Save(Device, "two", lock), ServiceError);

    TestDevice other(World);
    other.Store.Secret = Device.Store.Secret;
    other.SignIn();
    Save(other, "theirs", World.Await(other.Services().Cloud().Load("save")).value().WriteLock);

    Device.Network.Heal();
    EXPECT_THROW(Save(Device, "three", lock), Game::WriteConflictError);
}

TEST_F(BadNetwork, ARepeatStaysWithThePlayerWhoMadeTheCall) {
    Device.Network.Add({.Operation = "cloud/save", .Trouble = Fault::Hang, .Times = 1});
    auto save = Device.Services().Cloud().Save("save", "the first player's", {});
    Device.Store.Secret.reset();
    ASSERT_NE(Device.SignIn(), Player);
    World.Step(7200);
    World.Await(std::move(save));
    EXPECT_FALSE(World.Await(Device.Services().Cloud().Load("save")));
}

TEST_F(BadNetwork, NonsenseIsAnErrorAndNeverAnEmptyCloud) {
    const Game::TransportAnswer answers[] = {
        {200, "<html>"},
        {200, "null"},
        {200, "{}"},
        {200, R"({"item":{"value":1}})"},
        {200, R"({"item":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}"},
        {404, "Not Found"},
        {409, R"({"code":7})"},
        {502, R"({"item":null})"},
        {0, "Failed to connect to port 4010"},
    };
    for (const Game::TransportAnswer& answer : answers) {
        Device.Network.Add({.Answer = answer});
        try {
            World.Await(Device.Services().Cloud().Load("save"));
            ADD_FAILURE() << answer.Body.substr(0, 40);
        } catch (const ServiceError& error) {
            EXPECT_THAT(error.Code(), testing::AnyOf("unreachable", "bad_answer"));
            EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("401")));
        }
    }
    Device.Restart();
    Device.Network.Answer("hello", R"({"protocol":2})");
    EXPECT_THROW(Device.SignIn(), ServiceError);
    EXPECT_FALSE(Device.Services().IsInitialized());
}

TEST_F(BadNetwork, ChatOutlastsSilenceAndAnOutageUntilLogOut) {
    TestDevice speaker(World);
    speaker.SignIn();
    const auto say = [&](const char* text) { World.Await(speaker.Services().Chat().Send("noruk-lobby", text)); };
    Game::TextChat& chat = Device.Services().Chat();
    std::vector<std::string> heard;
    const Base::Subscription hearing =
        chat.MessageReceived.Subscribe([&heard](const Game::ChatMessage& message) { heard.push_back(message.Text); });
    World.Await(chat.LogIn({}));
    World.Await(chat.JoinChannel("noruk-lobby"));

    World.RunFor(110);
    EXPECT_EQ(Device.Network.Count("chat/poll"), 5);
    Device.Network.Break();
    World.RunFor(7200, 1);
    say("one");
    say("two");
    EXPECT_EQ(Log.Lines().size(), 1U) << "an outage is logged once";
    Device.Network.Heal();
    World.RunFor(15);
    chat.LogOut();
    say("three");
    World.RunFor(15);
    EXPECT_THAT(heard, testing::ElementsAre("one", "two"));
}

} // namespace
} // namespace Noruk::Testing
