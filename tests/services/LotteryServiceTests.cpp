#include "services/ClientTest.h"
#include "services/JsonRecord.h"
#include "services/LotteryService.h"

namespace Noruk::Game {
namespace {

using testing::ElementsAre;
using testing::Field;

constexpr const char* Endpoint = "functions/Lottery";
constexpr std::int64_t Hour = 500'000;

struct LotteryServiceTest : Testing::ClientTest {
    LotteryServiceTest() {
        Server.Clock.SetUnixSeconds(Hour * 3600 + 3000);
        Listening += Lottery.Settled.Subscribe([this](const Core::LotteryResult& result) { Draws.push_back(result); });
    }

    void TickClient(double now) override {
        Lottery.Tick(now);
        if (Showing) {
            Lottery.WantRefresh(now);
        }
    }

    void Buy(int number) {
        Lottery.Buy(number, Now(),
                    [this](const LotteryBuyOutcome& got) { Told.push_back(got.Ok ? "sold" : got.Message); });
    }

    [[nodiscard]] std::int64_t UnixNow() const { return static_cast<std::int64_t>(Server.Clock.UnixSeconds()); }

    std::int64_t ClockAhead = 0;
    LotteryService Lottery{Online, Preferences, [this] { return UnixNow() + ClockAhead; }};
    bool Showing = false;
    std::vector<Core::LotteryResult> Draws;
    std::vector<std::string> Told;
    Base::Subscriptions Listening;
};

TEST_F(LotteryServiceTest, LearnsOfADrawThreeSecondsIntoTheHourAndTellsItOnce) {
    Play(Moment);
    Buy(7);
    Play(Moment);
    EXPECT_THAT(Lottery.Snapshot()->Numbers, ElementsAre(7));

    SecondsUntil(Endpoint);
    EXPECT_EQ(UnixNow(), (Hour + 1) * 3600 + 3);
    Showing = true;
    EXPECT_NEAR(SecondsUntil(Endpoint), 30, FrameSeconds);
    Play(Moment);
    ASSERT_EQ(Draws.size(), 1U);
    EXPECT_EQ(Draws[0].Hour, Hour);
    EXPECT_EQ(Draws[0].Matched, 1);
}

TEST_F(LotteryServiceTest, ADrawThatWasLongOverAtTheStartIsNoNews) {
    Showing = true;
    for (const int last : {499'990, 499'995, 499'995}) {
        Network.Answer(Endpoint, R"({"hour":500000,"last":{"win":3,"hour":)" + std::to_string(last) + "}}");
        Play(30);
    }
    EXPECT_THAT(Draws, ElementsAre(Field(&Core::LotteryResult::Hour, 499'995)));
}

TEST_F(LotteryServiceTest, AsksAServerWhoseClockIsBehindLessAndLessOften) {
    Play(Moment);
    ClockAhead = 600;
    Play(500);
    EXPECT_LT(Calls(Endpoint), 20);
    Play(100 + LotteryService::RetrySeconds);
    EXPECT_EQ(Lottery.Snapshot()->Hour, Hour + 1);
}

TEST_F(LotteryServiceTest, AnswersEveryPurchaseExactlyOnce) {
    const auto buyAndWait = [this](int number) {
        Buy(number);
        Play(Moment);
    };
    Lottery.Buy(1, Now(), nullptr); // Nobody need listen.
    buyAndWait(1);
    Buy(1);
    buyAndWait(2);
    buyAndWait(11);
    Server.Clock.SetUnixSeconds((Hour + 1) * 3600 + 10);
    buyAndWait(1);
    Network.Answer(Endpoint, R"({"hour":500001,"reason":"limit"})");
    buyAndWait(1);
    Network.Answer(Endpoint, R"({"ok":true,"numbers":"unreadable"})");
    buyAndWait(1);
    Network.Break();
    buyAndWait(1);

    EXPECT_THAT(Told, ElementsAre("서버 연결 후 구매 가능", "구매 실패", "sold", "번호는 1~10", "추첨 중, 1분부터 판매",
                                  "회차당 최대 99장", "sold", "구매 실패"));
    EXPECT_FALSE(Lottery.IsBuying());
}

TEST_F(LotteryServiceTest, WaitsAMinuteAfterAFailureAndKeepsWhatItHad) {
    Showing = true;
    Network.Answer(Endpoint, "{}");
    SecondsUntil(Endpoint);
    Network.Heal();
    EXPECT_NEAR(SecondsUntil(Endpoint), 60, FrameSeconds);
    EXPECT_EQ(Lottery.Snapshot()->StatusText, "복권 정보를 불러오지 못했습니다");

    Play(Moment);
    const auto loaded = Lottery.Snapshot();
    Network.Answer(Endpoint, R"({"error":"no"})");
    Play(100);
    EXPECT_FALSE(loaded->StatusText);
    EXPECT_EQ(Lottery.Snapshot(), loaded);
}

TEST_F(LotteryServiceTest, AnUnheardPurchaseIsToldByTheNextRunBeforeAnyOtherCall) {
    Play(Moment);
    Network.Break(Endpoint, Testing::TestNetwork::Fault::LoseAnswer);
    Buy(7);
    Play(Moment);
    const std::string bought = Network.Requests().back().CallId;
    EXPECT_THAT(Told, ElementsAre("구매 실패"));

    Testing::TestDevice restarted(Server); // The same machine's next run, with what it keeps on the disk.
    restarted.Store.Secret = Device.Store.Secret;
    restarted.SignIn();
    LotteryService next(restarted.Services(), Preferences, [this] { return UnixNow(); });
    Server.Await(restarted.Services().Functions().Call("FetchMail", {}));
    const auto& requests = restarted.Network.Requests();
    const auto firstCall = std::ranges::find_if(requests, [](const auto& request) {
        return request.Operation.starts_with("functions/") || request.Operation.starts_with("calls/");
    });
    ASSERT_NE(firstCall, requests.end());
    EXPECT_EQ(firstCall->Operation, "calls/abandon");
    EXPECT_THAT(firstCall->Body, testing::HasSubstr(bought));

    next.WantRefresh(Now());
    Server.RunFor(Moment);
    EXPECT_TRUE(next.Snapshot()->Numbers.empty());
    EXPECT_FALSE(Preferences.Has(LotteryService::UnheardBuysKey)) << "told, and answered since";
}

TEST_F(LotteryServiceTest, AnUnheardPurchaseIsKeptThoughAnEarlierCallIsAnsweredAfterIt) {
    Play(Moment);
    Network.Add({.Operation = Endpoint, .Times = 1, .AnswerSeconds = 8});
    Lottery.WantRefresh(Now() + Lottery.WantSeconds);
    Network.Break(Endpoint, Testing::TestNetwork::Fault::LoseAnswer);
    Buy(7);
    Play(Moment);
    ASSERT_THAT(Told, ElementsAre("구매 실패"));
    Network.Heal();
    Play(2 * Moment);
    EXPECT_GE(Calls(Endpoint), 1 + 1 + 3);
    EXPECT_TRUE(Preferences.Has(LotteryService::UnheardBuysKey)) << "the state was asked for before the loss";
}

TEST(LotteryService, DropsImpossibleNumbersAndDraws) {
    const Core::LotterySnapshot state = LotteryService::Parse(JsonRecord::Parse(
        R"({"hour":9,"numbers":[3,0,11,null,10,4294967299,18446744073709551615,1e300],"last":{"hour":0},
            "recent":[null,{"hour":8,"win":2},{"win":5}]})"));
    EXPECT_EQ(state, (Core::LotterySnapshot{.Hour = 9, .Numbers = {3, 10}, .Recent = {{8, 2}}}));
}

} // namespace
} // namespace Noruk::Game
