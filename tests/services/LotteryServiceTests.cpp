#include "services/ClientTest.h"
#include "services/JsonRecord.h"
#include "services/LotteryService.h"

namespace Noruk::Game {
namespace {

using testing::ElementsAre;
using testing::Field;

constexpr const char* Endpoint = "functions/Lottery";
constexpr std::int64_t Hour = 500'000;
constexpr std::int64_t Price = 100;
constexpr const char* Unanswered = "응답 없음  취소되면 골드 돌려줌";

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

    void Buy(int number) { Lottery.Buy(number, Price, Now(), Tell()); }
    /// Notes what the player is told.
    LotteryService::BuyDone Tell() {
        return [this](const LotteryBuyOutcome& got) { Told.push_back(got.Ok ? "sold" : got.Message); };
    }
    /// Notes what is given back, and answers `Saved`.
    LotteryService::GiveBack Record() {
        return [this](const LotteryRefund& refund) {
            Refunds.push_back(refund);
            return Saved;
        };
    }
    [[nodiscard]] std::vector<std::string> RefundedCalls() const {
        std::vector<std::string> ids;
        for (const LotteryRefund& refund : Refunds) {
            ids.push_back(refund.Withdrawn ? refund.CallId : "at once");
        }
        return ids;
    }

    /// After signing in.
    [[nodiscard]] static std::string FirstCall(const Testing::TestDevice& device) {
        const auto& requests = device.Network.Requests();
        const auto first = std::ranges::find_if(requests, [](const auto& request) {
            return request.Operation.starts_with("functions/") || request.Operation.starts_with("calls/");
        });
        return first != requests.end() ? first->Operation : "";
    }

    [[nodiscard]] std::int64_t UnixNow() const { return static_cast<std::int64_t>(Server.Clock.UnixSeconds()); }

    std::int64_t ClockAhead = 0;
    UnheardCalls Unheard{Preferences};
    LotteryService Lottery{Online, Unheard, [this] { return UnixNow() + ClockAhead; }, Record()};
    bool Showing = false;
    bool Saved = true;
    std::vector<Core::LotteryResult> Draws;
    std::vector<std::string> Told;
    std::vector<LotteryRefund> Refunds;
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
    Lottery.Buy(1, Price, Now(), nullptr); // Nobody need listen.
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
                                  "회차당 최대 99장", "sold", Unanswered));
    EXPECT_FALSE(Lottery.IsBuying());
    EXPECT_THAT(RefundedCalls(), ElementsAre("at once", "at once", "at once", "at once", "at once", "at once"))
        << "each ticket not sold, before the player is told; the unheard one waits";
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

TEST_F(LotteryServiceTest, AnUnheardPurchaseIsPaidBackOnlyWhenTheBackEndWithdrawsIt) {
    Play(Moment);
    std::vector<std::string> bought;
    for (const std::int64_t secondsLeft : {300, 30}) {
        Server.Clock.SetUnixSeconds((Hour + 1) * 3600 - secondsLeft);
        Network.Break(Endpoint, Testing::TestNetwork::Fault::LoseAnswer);
        Buy(7);
        Play(Moment);
        bought.push_back(Network.Requests().back().CallId);
        Network.Heal();
    }
    ASSERT_THAT(Told, ElementsAre(Unanswered, Unanswered));
    EXPECT_THAT(RefundedCalls(), ElementsAre(bought[0])) << "told before the second purchase, in the same hour";
    EXPECT_EQ(Refunds.at(0).Gold, Price);

    Server.Clock.SetUnixSeconds((Hour + 1) * 3600 + 10);
    Showing = true;
    Play(LotteryService::RetrySeconds + Moment);
    EXPECT_EQ(Refunds.size(), 1U) << "the second one's hour is over";
    EXPECT_TRUE(Unheard.Of(LotteryService::Endpoint).empty());
    ASSERT_EQ(Draws.size(), 1U);
    EXPECT_EQ(Draws[0].Matched, 1) << "the drawn ticket stayed in its draw";
}

TEST_F(LotteryServiceTest, APurchaseThatCannotBeWrittenDownIsNotSentAndIsPaidBackAtOnce) {
    Play(Moment);
    Testing::UnwritablePreferences unwritable;
    UnheardCalls unheard(unwritable.Preferences);
    LotteryService lottery(
        Online, unheard, [this] { return UnixNow(); }, Record());
    lottery.Buy(7, Price, Now(), Tell());
    Play(Moment);
    EXPECT_THAT(Sent<std::string>(Endpoint, "action"), testing::Each(std::string("state")));
    EXPECT_THAT(Told, ElementsAre("구매 실패"));
    EXPECT_THAT(RefundedCalls(), ElementsAre("at once"));
    EXPECT_TRUE(unheard.Of(LotteryService::Endpoint).empty()) << "nor kept to be told";
}

TEST_F(LotteryServiceTest, APriceThatNoSaveHoldsIsGivenBackByTheNextRun) {
    Play(Moment);
    Network.Break(Endpoint, Testing::TestNetwork::Fault::LoseAnswer);
    Buy(7);
    Play(Moment);
    const std::string bought = Network.Requests().back().CallId;
    Network.Heal();
    Saved = false; // As when the machine has been taken over meanwhile.
    Showing = true;
    Play(LotteryService::RetrySeconds + Moment);
    EXPECT_THAT(RefundedCalls(), ElementsAre(bought));

    Testing::TestDevice restarted(Server); // The same machine's next run, with what it keeps on the disk.
    restarted.Store.Secret = Device.Store.Secret;
    restarted.SignIn();
    Saved = true;
    UnheardCalls kept(Preferences);
    LotteryService next(
        restarted.Services(), kept, [this] { return UnixNow(); }, Record());
    Server.Await(restarted.Services().Functions().Call("FetchMail", {}));
    EXPECT_EQ(FirstCall(restarted), "calls/abandon");
    EXPECT_THAT(RefundedCalls(), ElementsAre(bought, bought)) << "which the caller credits once";
    EXPECT_FALSE(Preferences.Has(UnheardCalls::Key));
}

TEST_F(LotteryServiceTest, APurchaseKeptByAnOlderVersionIsToldButNotPaidBackAgain) {
    Play(Moment);
    Network.Break(Endpoint, Testing::TestNetwork::Fault::LoseAnswer);
    Buy(7);
    Play(Moment);
    const std::string bought = Network.Requests().back().CallId;
    Network.Heal();
    Preferences.Remove(UnheardCalls::Key);
    Preferences.SetString("Noruk.Lottery.UnheardBuys",
                          nlohmann::json::array({{std::string(Account.PlayerId()), bought}}).dump());

    Testing::TestDevice restarted(Server);
    restarted.Store.Secret = Device.Store.Secret;
    restarted.SignIn();
    UnheardCalls kept(Preferences);
    LotteryService next(
        restarted.Services(), kept, [this] { return UnixNow(); }, Record());
    next.WantRefresh(Now());
    Server.RunFor(Moment);
    EXPECT_EQ(FirstCall(restarted), "calls/abandon");
    EXPECT_TRUE(next.Snapshot()->Numbers.empty()) << "withdrawn";
    EXPECT_TRUE(Refunds.empty());
    EXPECT_FALSE(Preferences.Has(UnheardCalls::Key));
}

TEST(LotteryService, DropsImpossibleNumbersAndDraws) {
    const Core::LotterySnapshot state = LotteryService::Parse(JsonRecord::Parse(
        R"({"hour":9,"numbers":[3,0,11,null,10,4294967299,18446744073709551615,1e300],"last":{"hour":0},
            "recent":[null,{"hour":8,"win":2},{"win":5}]})"));
    EXPECT_EQ(state, (Core::LotterySnapshot{.Hour = 9, .Numbers = {3, 10}, .Recent = {{8, 2}}}));
}

} // namespace
} // namespace Noruk::Game
