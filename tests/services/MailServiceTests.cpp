#include "services/ClientTest.h"
#include "services/JsonRecord.h"
#include "services/MailService.h"

namespace Noruk::Game {
namespace {

using Core::MailItem;
using Core::MailReward;
using Core::MailRewardKind;
using testing::ElementsAre;
using testing::Field;

constexpr const char* FetchMail = "functions/FetchMail";

struct MailServiceTest : Testing::ClientTest {
    MailServiceTest() {
        Listening += Mail.Arrived.Subscribe([this](int count) { Arrivals.push_back(count); });
    }

    void TickClient(double now) override {
        Mail.Tick(now);
        if (Showing) {
            Mail.WantRefresh(now);
        }
    }

    void Post(const std::string& title) {
        Server.Service.PostMail(std::string(Account.PlayerId()), {.Title = title, .Rewards = {{"gold", "", 50}}});
    }

    void Claim(const std::string& id) { Mail.Claim(id, Record()); }
    /// Notes what the player is told, and answers `Saved`.
    MailService::ClaimDone Record() {
        return [this](const MailClaimOutcome& outcome) {
            Told.push_back(outcome.Error.value_or(std::to_string(outcome.Granted.size()) + " granted"));
            return Saved;
        };
    }

    UnheardCalls Unheard{Preferences};
    MailService Mail{Online, Unheard};
    bool Showing = false;
    bool Saved = true;
    std::vector<int> Arrivals;
    std::vector<std::string> Told;
    Base::Subscriptions Listening;
};

TEST_F(MailServiceTest, FetchesSoonerTheCloserThePlayerLooks) {
    SecondsUntil(FetchMail);
    EXPECT_EQ(SecondsUntil(FetchMail), 300);
    Showing = true;
    EXPECT_EQ(SecondsUntil(FetchMail), 180);

    for (const int fetches : {3, 4}) {
        Play(59);
        Mail.PanelOpened(Now());
        EXPECT_EQ(Calls(FetchMail), fetches);
    }
}

TEST_F(MailServiceTest, TellsOfEachMailOnce) {
    SignIn();
    Post("one");
    Post("two");
    Play(700);
    Post("three");
    Play(700);
    EXPECT_THAT(Arrivals, ElementsAre(2, 1));
    EXPECT_EQ(Mail.UnclaimedCount(), 3);
}

TEST_F(MailServiceTest, AFailureShowsOnlyWhileThereIsNoList) {
    SignIn();
    Showing = true;
    Post("one");
    Network.Answer(FetchMail, R"({"mails":"nonsense"})");
    SecondsUntil(FetchMail);
    Network.Heal();
    EXPECT_NEAR(SecondsUntil(FetchMail), 120, FrameSeconds);
    EXPECT_EQ(Mail.Snapshot()->StatusText, "우편을 불러오지 못했습니다");

    Network.Answer(FetchMail, R"({"error":"no"})");
    Play(400);
    EXPECT_TRUE(Log.Has("[Mail] 서버 스크립트 오류: no"));
    EXPECT_THAT(Mail.Snapshot()->Mails, ElementsAre(Field(&MailItem::Title, "one")));
}

TEST_F(MailServiceTest, ClaimsEachMailExactlyOnceThoughAnAnswerIsLost) {
    Mail.Claim("", nullptr); // Nobody need listen.
    Claim("");
    SignIn();
    for (const char* title : {"one", "two", "three"}) {
        Post(title);
    }
    Play(Moment);
    std::vector<MailItem> rest = Mail.Snapshot()->Mails;
    Claim(rest.at(1).Id);
    Claim("");
    Play(Moment);
    rest.erase(rest.begin() + 1);
    EXPECT_EQ(Mail.Snapshot()->Mails, rest);

    Network.Break("functions/ClaimMail", Testing::TestNetwork::Fault::LoseAnswer);
    for (int claim = 0; claim < 3; ++claim) {
        Claim("");
        Play(Moment);
        Network.Heal();
    }
    EXPECT_THAT(Told, ElementsAre("서버 연결 후 받기 가능", "1 granted", "받기 실패", "2 granted", "받을 우편 없음",
                                  "받을 우편 없음"));
    EXPECT_EQ(Mail.UnclaimedCount(), 0);
}

TEST_F(MailServiceTest, AClaimThatCannotBeWrittenDownIsNotSent) {
    Testing::UnwritablePreferences unwritable;
    UnheardCalls unheard(unwritable.Preferences);
    MailService mail{Online, unheard};
    SignIn();
    Post("one");
    mail.Claim("", Record());
    Play(Moment);
    EXPECT_EQ(Calls("functions/ClaimMail"), 0);
    EXPECT_THAT(Told, ElementsAre("받기 실패"));
    EXPECT_TRUE(unheard.Of(MailService::ClaimEndpoint).empty()) << "nor kept to be repeated";
}

TEST_F(MailServiceTest, AnUnheardClaimIsRepeatedInTheNextRunAndNeverGivenUp) {
    SignIn();
    Post("one");
    Play(Moment);
    Network.Break("functions/ClaimMail", Testing::TestNetwork::Fault::LoseAnswer);
    Claim("");
    Play(Moment);
    Network.Heal();
    Play(Moment);

    UnheardCalls kept(Preferences); // As the next run reads them.
    MailService next(Online, kept);
    const MailService::ClaimDone record = Record();
    next.ResumeClaim(Now(), record);
    Play(Moment);
    next.ResumeClaim(Now(), record);
    next.Claim("", record);
    Play(Moment);
    EXPECT_THAT(Told, ElementsAre("받기 실패", "1 granted", "받을 우편 없음"));
    EXPECT_EQ(Calls("calls/abandon"), 0);
    EXPECT_EQ(Calls("functions/ClaimMail"), 3 + 1 + 1);
}

TEST_F(MailServiceTest, AClickAfterAnUnheardClaimRepeatsItAndThenMakesItsOwn) {
    SignIn();
    Post("one");
    Play(Moment);
    Network.Break("functions/ClaimMail", Testing::TestNetwork::Fault::LoseAnswer);
    Claim(Mail.Snapshot()->Mails.at(0).Id);
    Play(Moment);
    Network.Heal();
    Post("two");
    Mail.PanelOpened(Now() + MailService::OpenedSeconds);
    Play(Moment);
    ASSERT_EQ(Mail.UnclaimedCount(), 1);

    Claim(Mail.Snapshot()->Mails.at(0).Id);
    Play(Moment);
    EXPECT_THAT(Told, ElementsAre("받기 실패", "1 granted", "1 granted"));
    EXPECT_EQ(Mail.UnclaimedCount(), 0);
    EXPECT_FALSE(Mail.HasUnheardClaim());
}

TEST_F(MailServiceTest, AGrantThatNoSaveHoldsIsAskedForAgain) {
    SignIn();
    Post("one");
    Play(Moment);
    Saved = false; // As when the machine has been taken over meanwhile.
    Claim("");
    Play(Moment);
    EXPECT_TRUE(Mail.HasUnheardClaim());

    Saved = true;
    UnheardCalls kept(Preferences); // As the next run reads them.
    MailService next(Online, kept);
    next.ResumeClaim(Now(), Record());
    Play(Moment);
    EXPECT_THAT(Told, ElementsAre("1 granted", "1 granted")) << "the same mail, which the caller credits once";
    EXPECT_FALSE(next.HasUnheardClaim());
    next.ResumeClaim(Now() + MailService::RetrySeconds, Record());
    Play(Moment);
    EXPECT_EQ(Told.size(), 2U);
}

TEST_F(MailServiceTest, AnUnheardClaimOutlastsTheClaimsOfAnotherAccountOnTheMachine) {
    SignIn();
    Server.Await(Online.Authentication().AddUsernamePassword("alice", Password));
    Post("alice's");
    Network.Break("functions/ClaimMail", Testing::TestNetwork::Fault::LoseAnswer);
    Claim("");
    Play(Moment);
    Network.Heal();

    const auto switchTo = [this](const char* username) {
        auto change = Account.Switch(username, Password);
        Play(Moment);
        ASSERT_EQ(change.Take(), std::nullopt) << username;
    };
    Testing::TestDevice other(Server);
    SignUp(Server, other, "bob");
    switchTo("bob");
    Post("bob's");
    Claim("");
    Play(Moment);
    switchTo("alice");
    Claim("");
    Play(Moment);
    EXPECT_THAT(Told, ElementsAre("받기 실패", "1 granted", "1 granted", "받을 우편 없음"));
}

TEST_F(MailServiceTest, AnUnheardClaimIsKeptThoughARepeatComesTooSoon) {
    SignIn();
    Post("one");
    Network.Break("functions/ClaimMail", Testing::TestNetwork::Fault::LoseAnswer);
    Claim("");
    Play(Moment);
    Network.Add({.Operation = "functions/ClaimMail",
                 .Answer = Game::TransportAnswer{429, R"({"code":"too_fast","message":"too many calls"})"}});
    Claim("");
    Play(Moment);
    Network.Heal();
    Claim("");
    Play(Moment);
    EXPECT_THAT(Told, ElementsAre("받기 실패", "받기 실패", "1 granted", "받을 우편 없음"));
}

TEST(MailService, KeepsOddRewardsAndDropsMailWithoutAnId) {
    const auto answer = JsonRecord::Parse(R"({"mails":[null,{"title":"no id"},
        {"id":"m","body":"b","until":7,"rewards":[null,{"type":"coins","count":-2},{"type":"pet","id":"Cat","count":1}]}]})");
    EXPECT_THAT(
        MailService::Parse(answer.Records("mails")),
        ElementsAre(MailItem("m", "우편", "b", 7,
                             {MailReward(MailRewardKind::Unknown, "", 0), MailReward(MailRewardKind::Pet, "Cat", 1)})));
}

} // namespace
} // namespace Noruk::Game
