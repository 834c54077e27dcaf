#include "services/ClientTest.h"
#include "services/JwtTime.h"

namespace Noruk::Game {
namespace {

using Fault = Testing::TestNetwork::Fault;

struct AccountServiceTest : Testing::ClientTest {
    std::string Link(const std::string& username, const std::string& password = Password) {
        std::string told;
        Account.Link(username, password, [&](bool, const std::string& message) { told += message; });
        Play(Moment);
        return told;
    }
};

TEST_F(AccountServiceTest, RetriesAFailedSignInTwoMinutesAfterItBegan) {
    Network.Break();
    SecondsUntil("hello");
    Play(Moment);
    EXPECT_TRUE(Account.SignInFailed());
    EXPECT_EQ(Account.PlayerId(), "");

    Network.Heal();
    EXPECT_EQ(Moment + SecondsUntil("hello"), 120);
    Play(Moment);
    EXPECT_TRUE(Account.IsSignedIn());
    EXPECT_FALSE(Account.SignInFailed());
    EXPECT_FALSE(Account.LinkedHint());
}

TEST_F(AccountServiceTest, WaitsForTheSignInOnlyUntilItFailsOrTheTimeIsUp) {
    Network.Break();
    EXPECT_FALSE(Server.Await(Account.WaitSignedIn(10)));
    EXPECT_LT(Now(), Moment);

    Network.Break("", Fault::Hang);
    const double start = Now();
    EXPECT_FALSE(Server.Await(Account.WaitSignedIn(10)));
    EXPECT_NEAR(Now() - start, 10, 0.05);
}

TEST_F(AccountServiceTest, KeepsTheServersTimeByTheUptime) {
    EXPECT_FALSE(Account.TryGetServerTime(Now()));
    Server.Step(500);
    SignIn();
    const double atSignIn = Account.TryGetServerTime(0).value();
    EXPECT_NEAR(atSignIn, Server.Clock.UnixSeconds(), 1);
    EXPECT_NEAR(Account.TryGetServerTime(Now() + 3600).value(), atSignIn + 3600, 0.1);
}

TEST_F(AccountServiceTest, SignsUpOnceAndSaysWhyNot) {
    Testing::TestDevice other(Server);
    SignUp(Server, other, "taken");

    EXPECT_EQ(Link("alice"), "서버 연결 후 가입 가능");
    EXPECT_EQ(Link("taken"), "이미 쓰는 아이디");
    EXPECT_EQ(Link("alice", "weak"), "비밀번호 규칙에 맞지 않음");
    EXPECT_FALSE(Account.LinkedHint());

    EXPECT_EQ(Link("alice"), "가입 완료  아이디 alice");
    EXPECT_TRUE(Account.LinkedHint());
    EXPECT_EQ(Link("again"), "이미 가입한 계정  아이디 alice");
    EXPECT_FALSE(Log.Has(Password));
}

TEST_F(AccountServiceTest, SignsUpWithoutACallbackToo) {
    Account.Link("alice", Password, nullptr);
    SignIn();
    Account.Link("alice", Password, nullptr);
    Play(Moment);
    EXPECT_EQ(Account.Username(), "alice");
    EXPECT_EQ(Calls("player/link"), 1);
}

TEST_F(AccountServiceTest, ARefusedSwitchReturnsToThePreviousPlayer) {
    Testing::TestDevice other(Server);
    SignUp(Server, other, "bob");
    SignIn();
    const std::string me(Account.PlayerId());

    EXPECT_EQ(Server.Await(Account.Switch("bob", "Wrong-123")), "아이디 또는 비밀번호가 맞지 않음");
    EXPECT_EQ(Account.PlayerId(), me);

    Network.Break();
    EXPECT_EQ(Server.Await(Account.Switch("bob", Password)), "로그인 실패");
    EXPECT_TRUE(Account.SignInFailed());
    Network.Heal();
    Play(Moment);
    EXPECT_EQ(Account.PlayerId(), me);
}

TEST_F(AccountServiceTest, NoAnonymousSignInCutsIntoASlowSwitch) {
    Testing::TestDevice other(Server);
    const std::string bob = SignUp(Server, other, "bob");
    SignIn();
    Network.Add({.Operation = "auth/password", .AnswerSeconds = 3});

    auto change = Account.Switch("bob", Password);
    Play(2 * Moment);
    EXPECT_EQ(change.Take(), std::nullopt);
    EXPECT_EQ(Account.PlayerId(), bob);
    EXPECT_EQ(Calls("auth/device"), 1);
}

TEST(AccountService, DescribesAnErrorByTheFirstRowThatFits) {
    const std::pair<const char*, const char*> cases[] = {
        {"Invalid username: TAKEN", "이미 쓰는 아이디"},
        {"invalid username or password", "아이디 규칙에 맞지 않음"},
        {"invalid password, too weak", "비밀번호 규칙에 맞지 않음"},
        {"HTTP 401", "아이디 또는 비밀번호가 맞지 않음"},
        {"this provider is disabled", "서버에서 아이디 가입이 꺼져 있음"},
        {"disabled", "fallback"},
        {"", "fallback"},
    };
    for (const auto& [message, text] : cases) {
        EXPECT_EQ(AccountService::Describe(message, "fallback"), text) << message;
    }
}

TEST(JwtTime, ReadsOnlyAPlausibleTimeOfIssue) {
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"h.eyJpYXQiOjE2MDAwMDAwMDB9.s", 1'600'000'000},
        {"h.eyJpYXQiOjE1OTk5OTk5OTl9.s", std::nullopt},
        {"h.eyJpYXQiOiAxNjAwMDAwMDAxfQ", 1'600'000'001}, // Its base64 would end in "==".
        {"h.eyJpYXQiOiAxNjAwMDAwMDAxfQ==", 1'600'000'001},
        {"h.e30.s", std::nullopt},
        {"h.!!.s", std::nullopt},
        {"eyJpYXQiOjE2MDAwMDAwMDB9", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [token, seconds] : cases) {
        EXPECT_EQ(JwtTime::TryGetIssuedAt(token), seconds) << token;
    }
}

} // namespace
} // namespace Noruk::Game
