#include "backend/OnlineSuite.h"
#include "backend/Service.h"

#include <gmock/gmock.h>

namespace Noruk::Testing {
namespace {

using Game::ChatMessage;
using testing::ElementsAre;

std::vector<std::string> TextsOf(const std::vector<ChatMessage>& messages) {
    std::vector<std::string> texts;
    std::ranges::transform(messages, std::back_inserter(texts), &ChatMessage::Text);
    return texts;
}

Engine::Task<> Enter(Game::TextChat& chat, std::vector<std::string> blocked, std::vector<ChatMessage>& heard,
                     Base::Subscriptions& listening) {
    listening += chat.MessageReceived.Subscribe([&heard](const ChatMessage& message) { heard.push_back(message); });
    co_await chat.LogIn(std::move(blocked));
    co_await chat.JoinChannel("noruk-lobby");
}

TEST_P(OnlineSuite, ALineReachesEverybodyUnderItsSendersOwnName) {
    Player& a = NewPlayer();
    Player& b = NewPlayer();
    std::vector<ChatMessage> heardByA;
    std::vector<ChatMessage> heardByB;
    Await(a.Services.Chat().Send(Lobby, "before"));
    Base::Subscriptions listening;
    Await(Enter(a.Services.Chat(), {}, heardByA, listening));
    Await(Enter(b.Services.Chat(), {}, heardByB, listening));

    Await(a.Services.Chat().Send(Lobby, "안녕", "noruk-system"));
    const Json posing = {{"channel", Lobby}, {"text", "it is I"}, {"playerId", a.Id()}, {"name", "Admin"}};
    Raw("chat/send", posing.dump(), b.Auth().AccessToken());
    WaitUntil([&] { return heardByA.size() >= 2 && heardByB.size() >= 2; });

    EXPECT_THAT(TextsOf(heardByB), ElementsAre("안녕", "it is I"));
    EXPECT_TRUE(heardByA[0].FromSelf);
    EXPECT_FALSE(heardByB[0].FromSelf);
    EXPECT_EQ(heardByB[0].Metadata, "noruk-system");
    EXPECT_EQ(heardByB[0].ReceivedTime, Now);
    EXPECT_EQ(heardByA[1].SenderPlayerId, b.Id());
    EXPECT_EQ(heardByA[1].SenderDisplayName, b.Auth().PlayerName());

    const std::vector<ChatMessage> history = Await(b.Services.Chat().GetHistory(Lobby, 2));
    EXPECT_THAT(TextsOf(history), ElementsAre("안녕", "it is I"));
    EXPECT_EQ(history.at(0).MessageId, heardByB[0].MessageId);
}

TEST_P(OnlineSuite, BlockedPlayersAreNotHeard) {
    Game::TextChat& chat = NewPlayer().Services.Chat();
    Player& pest = NewPlayer();
    Player& bore = NewPlayer();
    std::vector<ChatMessage> heard;
    Base::Subscriptions listening;
    Await(Enter(chat, {pest.Id()}, heard, listening));
    Await(chat.BlockPlayer(bore.Id()));

    Await(pest.Services.Chat().Send(Lobby, "buy gold"));
    Await(bore.Services.Chat().Send(Lobby, "as I was saying"));
    Await(chat.Send(Lobby, "peace"));
    WaitUntil([&] { return !heard.empty(); });
    EXPECT_THAT(TextsOf(heard), ElementsAre("peace"));
    EXPECT_THAT(TextsOf(Await(chat.GetHistory(Lobby, 30))), ElementsAre("peace"));
    EXPECT_EQ(Await(bore.Services.Chat().GetHistory(Lobby, 30)).size(), 3U);
}

TEST_P(OnlineSuite, AFloodOfLinesIsCutOffForItsSenderAlone) {
    Game::TextChat& flood = NewPlayer().Services.Chat();
    int sent = 0;
    while (sent < 50 && ErrorOf(flood.Send(Lobby, "again")).empty()) {
        ++sent;
    }
    EXPECT_EQ(sent, 12);
    EXPECT_EQ(ErrorOf(NewPlayer().Services.Chat().Send(Lobby, "stop it")), "");
    Now += 3;
    EXPECT_EQ(ErrorOf(flood.Send(Lobby, "sorry")), "");
}

TEST(LongPoll, EndsOnTimeThoughTheClockIsSetBack) {
    std::int64_t now = 1'800'000'000;
    Backend::Service service(TestBackendOptions([&now] { return now; }));
    const auto call = [&service](Backend::Request request, std::optional<Backend::Answer>& answer) {
        service.Handle(request, [&answer](Backend::Answer given) { answer = std::move(given); });
        service.Flush();
    };
    std::optional<Backend::Answer> signedIn;
    call({"auth/device", R"({"secret":")" + std::string(64, 'a') + R"(","create":true})"}, signedIn);
    const std::string token = nlohmann::json::parse(signedIn.value().Body).at("token");
    const auto poll = [&](std::optional<Backend::Answer>& answer) {
        call({"chat/poll", R"({"channel":"noruk-lobby","cursor":0})", token}, answer);
    };
    const auto endPolls = [&service] {
        service.EndLongPolls();
        service.Flush();
    };

    std::optional<Backend::Answer> early;
    poll(early);
    now -= Base::SecondsPerHour;
    std::optional<Backend::Answer> late;
    poll(late);
    endPolls();
    EXPECT_TRUE(early) << "a poll from before the clock went back does not wait for it to catch up";
    EXPECT_FALSE(late);
    now += 25;
    endPolls();
    EXPECT_TRUE(late);
}

} // namespace
} // namespace Noruk::Testing
