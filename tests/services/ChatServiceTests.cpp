#include "base/Calendar.h"
#include "core/ChatSpamGuard.h"
#include "services/ChatService.h"
#include "services/ClientTest.h"

#include <fmt/core.h>

#include <list>

namespace Noruk::Game {
namespace {

using testing::ElementsAre;

struct ChatServiceTest : Testing::ClientTest {
    ChatServiceTest() {
        FriendId = Friend.SignIn();
        Server.Await(Friend.Services().Authentication().UpdatePlayerName("친구"));
        Server.Await(Friend.Services().Chat().LogIn({}));
        Start();
    }

    void Start() {
        Chat = &Clients.emplace_back(Online, Server.Scheduler, Core::ChatFilter::Parse("bad"), Muted,
                                     [this](const auto& muted) { Muted = muted; });
        Listening += Chat->Received.Subscribe([this](const ChatLine& line) { Live.push_back(line.Text); });
    }

    void TickClient(double now) override { Chat->Tick(now); }

    void FriendSays(const std::string& text, const std::string& metadata = "") {
        Server.Await(Friend.Services().Chat().Send(ChatService::Channel, text, metadata));
        Play(2);
    }

    [[nodiscard]] std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const ChatLine& line : Chat->GetLog().Lines()) {
            texts.push_back(line.Display());
        }
        return texts;
    }

    [[nodiscard]] const ChatLine& Line(std::size_t index) const { return Chat->GetLog().Lines().at(index); }

    Testing::TestDevice Friend{Server};
    std::string FriendId;
    std::vector<std::string> Muted;
    std::vector<std::string> Live;
    std::list<ChatService> Clients; ///< Each stays in its place, where `Chat` points.
    ChatService* Chat = nullptr;
    Base::Subscriptions Listening;
};

TEST_F(ChatServiceTest, ListsHistoryQuietlyAndLiveLinesMasked) {
    EXPECT_EQ(Chat->Send("early", Now()), "채팅 연결 중");
    Server.Await(Friend.Services().Chat().Send(ChatService::Channel, "어제"));
    Play(Moment);
    FriendSays("so BAD");
    FriendSays("첫 클리어", ChatService::SystemMetadata);
    EXPECT_EQ(Chat->Send("  ", Now()), "");
    EXPECT_EQ(Chat->Send(" 안녕 ", Now()), std::nullopt);
    Play(Moment);

    EXPECT_THAT(Shown(), ElementsAre("어제", "so ***", "[축하] 친구 님이 첫 클리어", "안녕"));
    EXPECT_THAT(Live, ElementsAre("so ***", "첫 클리어", "안녕"));
    EXPECT_TRUE(Line(3).FromSelf);
    EXPECT_FALSE(Chat->GetLog().Status());
}

TEST_F(ChatServiceTest, ALineWithABannedWordCannotBeRepeatedEither) {
    Play(Moment);
    EXPECT_EQ(Chat->Send("bad day", Now()), std::nullopt);
    Play(Moment);
    EXPECT_EQ(Chat->Send("bad day", Now()), "같은 메시지는 연속으로 보낼 수 없습니다");
    EXPECT_THAT(Sent<std::string>("chat/send", "text"), ElementsAre("*** day"));
}

TEST_F(ChatServiceTest, ReconnectsAtOnceAfterAFailedSendAndAMinuteAfterAFailedConnect) {
    Play(Moment);
    FriendSays("once");
    Network.Break();
    EXPECT_EQ(Chat->Send("lost", Now()), std::nullopt);
    Play(Moment);
    EXPECT_EQ(Chat->Send("next", Now()), "전송 실패");
    Play(Moment);
    EXPECT_EQ(Chat->GetLog().Status(), "채팅 연결 실패");

    Network.Heal();
    Play(50);
    EXPECT_FALSE(Chat->IsConnected());
    Play(10);
    EXPECT_TRUE(Chat->IsConnected());
    EXPECT_THAT(Shown(), ElementsAre("once"));
}

TEST_F(ChatServiceTest, ReconnectsAfterEveryFailedSendWithoutBeingToldToWait) {
    Play(Moment);
    Network.Break("chat/send");
    // As fast as the game's own guard lets lines through.
    constexpr double Pace = Core::ChatSpamGuard::BurstWindowSeconds / Core::ChatSpamGuard::BurstCount;
    for (int line = 0; line < 20; ++line) {
        ASSERT_EQ(Chat->Send(fmt::format("line {0}", line), Now()), std::nullopt) << line;
        Play(Pace + FrameSeconds);
        ASSERT_TRUE(Chat->IsConnected()) << line;
    }
    EXPECT_GE(Calls("chat/history"), 20);
}

TEST_F(ChatServiceTest, LogsInAgainAfterARenameAndKeepsItsLines) {
    Play(Moment);
    FriendSays("before");
    Server.Await(Online.Authentication().UpdatePlayerName("노루"));
    Play(Moment);
    FriendSays("after");
    EXPECT_EQ(Calls("chat/login"), 2);
    EXPECT_THAT(Live, ElementsAre("before", "after"));
    EXPECT_EQ(Shown(), Live);
}

TEST_F(ChatServiceTest, HoldsFiveAnnouncementsForTheConnectionAndCutsLongOnes) {
    for (const char* text : {" ", "1", "2", "3", "4", "5", "6"}) {
        Chat->Announce(text);
    }
    Play(Moment);
    Chat->Announce(std::string(78, 'x') + "bad");
    Play(Moment);
    EXPECT_THAT(Live, ElementsAre("1", "2", "3", "4", "5", std::string(78, 'x') + "**"));
}

TEST_F(ChatServiceTest, NobodyElseSeesATestPlayersAnnouncements) {
    Chat->IsTestPlayer = [](std::string_view) { return true; };
    Chat->Announce("queued before the sign-in");
    Play(Moment);
    Chat->Announce("mine");
    FriendSays("theirs", ChatService::SystemMetadata);
    FriendSays("plain");
    EXPECT_THAT(Live, ElementsAre("mine (테스트 계정, 본인만 표시)", "plain"));
    EXPECT_EQ(Calls("chat/send"), 0);
}

TEST_F(ChatServiceTest, MutingHidesAPlayerNowAndInTheNextRun) {
    Network.Break("chat/block");
    Play(Moment);
    FriendSays("spam");
    EXPECT_EQ(Chat->Send("mine", Now()), std::nullopt);
    Play(Moment);
    const ChatLine spam = Line(0);
    const int version = Chat->GetLog().Version();

    EXPECT_EQ(Chat->Mute(Line(1)), "자신은 차단할 수 없습니다");
    EXPECT_EQ(Chat->Mute(Line(0)), "친구 님 차단");
    EXPECT_EQ(Chat->Mute(spam), "친구 님 이미 차단됨");
    EXPECT_GT(Chat->GetLog().Version(), version);
    FriendSays("more spam");
    EXPECT_THAT(Shown(), ElementsAre("mine"));

    Online.Chat().LogOut();
    Start();
    Play(Moment);
    EXPECT_THAT(Shown(), ElementsAre("mine"));
    EXPECT_THAT(Sent<std::vector<std::string>>("chat/login", "blocked").back(), ElementsAre(FriendId));
}

TEST_F(ChatServiceTest, ForgetsTheOldestMutedPlayerForTheNewest) {
    for (std::size_t muted = 0; muted < Core::Protocol::MaxMutedPlayers; ++muted) {
        Muted.push_back(fmt::format("p{}", muted));
    }
    Start();
    Play(Moment);
    FriendSays("spam");
    EXPECT_EQ(Chat->Mute(Line(0)), "친구 님 차단");
    ASSERT_EQ(Muted.size(), Core::Protocol::MaxMutedPlayers);
    EXPECT_EQ(Muted.front(), "p1");
    EXPECT_EQ(Muted.back(), FriendId);
}

TEST_F(ChatServiceTest, ReportsALineOnceAndNoMoreThanEveryTenSeconds) {
    Play(Moment);
    FriendSays("one");
    FriendSays("two");
    EXPECT_EQ(Chat->Report({.FromSelf = true}, 100), "자신의 메시지는 신고할 수 없습니다");
    EXPECT_EQ(Chat->Report(Line(0), 100), "신고 접수");
    EXPECT_EQ(Chat->Report(Line(1), 109), "잠시 후 다시 신고할 수 있습니다");
    EXPECT_EQ(Chat->Report(Line(0), 110), "이미 신고한 메시지");
    EXPECT_EQ(Chat->Report(Line(1), 110), "신고 접수");
    Play(Moment);
    EXPECT_THAT(Sent<std::string>("functions/ReportChat", "text"), ElementsAre("one", "two"));
    EXPECT_FALSE(Log.Has("신고 실패"));
}

TEST(ChatLog, KeepsTheLastSixtyLines) {
    ChatLog log;
    for (int i = 1; i <= 61; ++i) {
        EXPECT_TRUE(log.Append({.Text = std::to_string(i)})) << "lines without an id are never duplicates";
    }
    EXPECT_EQ(log.Lines().size(), 60U);
    EXPECT_EQ(log.Lines().front().Text, "2");
    EXPECT_EQ(log.Version(), 61);
}

TEST(ChatLine, ShowsTheDateOnlyForAnotherDay) {
    const std::int64_t utc = Base::UnixSeconds({2025, 3, 7, 4, 5, 0});
    const std::int64_t zoneOffset = Base::UnixSeconds(Base::LocalTime(utc)) - utc;
    const ChatLine line{.Time = utc - zoneOffset};
    EXPECT_EQ(line.TimeText(line.Time + 3600), "04:05");
    EXPECT_EQ(line.TimeText(line.Time + Base::SecondsPerDay), "3/7 04:05");
}

} // namespace
} // namespace Noruk::Game
