#include "backend/OnlineSuite.h"
#include "base/Text.h"
#include "support/LogCapture.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Noruk::Testing {
namespace {

using testing::HasSubstr;

TEST_P(OnlineSuite, ADeviceResumesItsOwnPlayer) {
    Player& first = NewPlayer();
    const std::string id = first.Id();
    EXPECT_THAT(first.Auth().PlayerName(), HasSubstr("#"));
    EXPECT_NE(NewPlayer().Id(), id);
    EXPECT_EQ(NewPlayer(first.Store.Secret).Id(), id);

    first.Auth().SignOut();
    EXPECT_FALSE(first.Services.IsSignedIn());
    EXPECT_EQ(ErrorOf(first.Services.Cloud().Load("save")), "signed_out");
    Await(first.Auth().SignInAnonymously());
    EXPECT_EQ(first.Id(), id);
}

TEST_P(OnlineSuite, AUsernameBringsThePlayerToAnotherDeviceForGood) {
    const LogCapture log;
    Player& home = NewPlayer();
    EXPECT_EQ(Await(home.Auth().GetPlayerInfo()).Username, "");
    Await(home.Auth().AddUsernamePassword("alice", Password));

    Player& office = NewPlayer();
    const std::string guest = office.Id();
    EXPECT_EQ(ErrorOf(office.Auth().SignInWithUsernamePassword("alice", "Tr0ub4dor&4")), "wrong_credentials");
    office.Store.Broken = true;
    EXPECT_EQ(ErrorOf(office.Auth().SignInWithUsernamePassword("alice", Password)), "device");
    EXPECT_EQ(office.Id(), guest);
    EXPECT_EQ(NewPlayer(office.Store.Secret).Id(), guest);

    office.Store.Broken = false;
    Await(office.Auth().SignInWithUsernamePassword("ALICE", Password));
    EXPECT_EQ(Await(office.Auth().GetPlayerInfo()).Username, "alice");
    EXPECT_EQ(NewPlayer(office.Store.Secret).Id(), home.Id());
    EXPECT_FALSE(log.Has(Password) || log.Has(office.Auth().AccessToken()));
}

TEST_P(OnlineSuite, AccountErrorsCarryTheWordsThatTheGameLooksFor) {
    Await(NewPlayer().Auth().AddUsernamePassword("alice", Password));
    Game::AuthenticationService& auth = NewPlayer().Auth();
    const auto words = [this](Engine::Task<> task) {
        EXPECT_NE(ErrorOf(std::move(task)), "");
        std::string found;
        for (const char* word : {"exist", "already", "taken", "invalid", "weak", "wrong", "not found"}) {
            found += Base::Contains(LastMessage, word) ? word : "";
        }
        return found;
    };
    EXPECT_EQ(words(auth.AddUsernamePassword("Alice", Password)), "taken");
    EXPECT_EQ(words(auth.AddUsernamePassword("a b", Password)), "invalid");
    EXPECT_THAT(LastMessage, HasSubstr("username"));
    EXPECT_EQ(words(auth.AddUsernamePassword("bob", "password")), "weak");
    EXPECT_THAT(LastMessage, HasSubstr("password"));
    EXPECT_EQ(words(auth.SignInWithUsernamePassword("nobody", Password)), "wrong");

    Await(auth.AddUsernamePassword("bob", Password));
    EXPECT_EQ(words(auth.AddUsernamePassword("carol", Password)), "");
}

TEST_P(OnlineSuite, OfTwoWhoAskForOneUsernameAtOnceOnlyOneGetsIt) {
    Player& a = NewPlayer();
    Player& b = NewPlayer();
    auto first = a.Auth().AddUsernamePassword("alice", Password);
    auto second = b.Auth().AddUsernamePassword("alice", Password);
    EXPECT_EQ(ErrorOf(std::move(first)) + ErrorOf(std::move(second)), "username_taken");
}

TEST_P(OnlineSuite, GuessingPasswordsIsThrottled) {
    Await(NewPlayer().Auth().AddUsernamePassword("alice", Password));
    Game::AuthenticationService& thief = NewPlayer().Auth();
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(ErrorOf(thief.SignInWithUsernamePassword(i % 2 ? "alice" : " Alice", "guess")), "wrong_credentials");
    }
    EXPECT_EQ(ErrorOf(thief.SignInWithUsernamePassword("alice", Password)), "too_fast");
    Now += 60;
    EXPECT_EQ(ErrorOf(thief.SignInWithUsernamePassword("alice", Password)), "");
}

TEST_P(OnlineSuite, ARoomOfPlayersBehindOneAddressMeetsNoLimitOfTheAddress) {
    for (int seat = 0; seat < 100; ++seat) {
        Player& player = NewPlayer();
        ASSERT_EQ(ErrorOf(player.Auth().AddUsernamePassword(fmt::format("seat{}", seat), Password)), "") << seat;
        ASSERT_EQ(ErrorOf(player.Services.Cloud().Save("save", "mine", {})), "") << seat;
    }
    for (int seat = 0; seat < 10; ++seat) {
        Player& guest = NewPlayer();
        ASSERT_EQ(ErrorOf(guest.Auth().SignInWithUsernamePassword(fmt::format("seat{}", seat), Password)), "");
    }
}

TEST_P(OnlineSuite, RenamingKeepsToTheNicknameRules) {
    Player& player = NewPlayer();
    for (const char* bad : {"a", "thirteenchars", "two words", "a#1234", "<b>x</b>", "x');--"}) {
        EXPECT_EQ(ErrorOf(player.Auth().UpdatePlayerName(bad)), "bad_request") << bad;
    }
    const std::string name = Await(player.Auth().UpdatePlayerName("열두글자이름입니다_-1"));
    EXPECT_THAT(name, testing::StartsWith("열두글자이름입니다_-1#"));
    EXPECT_EQ(player.Auth().PlayerName(), name);
    EXPECT_EQ(NewPlayer(player.Store.Secret).Auth().PlayerName(), name);
}

TEST_P(OnlineSuite, AnExpiredTokenIsRefusedAndRenewedUnseen) {
    Player& player = NewPlayer();
    const std::string token = player.Auth().AccessToken();
    Now += 3 * Base::SecondsPerDay;
    EXPECT_EQ(Raw("player/info", "", token).Status, 401);
    Await(player.Services.Cloud().Save("save", "mine", {}));
    EXPECT_EQ(Await(player.Services.Cloud().Load("save")).value().Value, "mine");
}

TEST_P(OnlineSuite, AForgedTokenOpensNothing) {
    const std::string victim = NewPlayer().Auth().AccessToken();
    const std::string thief = NewPlayer().Auth().AccessToken();
    const std::string victimsClaims = victim.substr(0, victim.rfind('.'));
    TestBackend elsewhere;
    TestDevice stranger(elsewhere);
    stranger.SignIn();

    const std::string forgeries[] = {
        "",
        "..",
        victimsClaims,
        victimsClaims + ".",
        victimsClaims + thief.substr(thief.rfind('.')),
        "eyJhbGciOiJub25lIn0" + victimsClaims.substr(victim.find('.')) + ".", // {"alg":"none"}
        victim.substr(0, victim.size() - 1),
        stranger.Services().Authentication().AccessToken(),
    };
    for (const std::string& token : forgeries) {
        const Game::TransportAnswer answer = Raw("cloud/load", R"({"key":"save"})", token);
        EXPECT_EQ(answer.Status, 401) << token;
        EXPECT_THAT(answer.Body, HasSubstr("bad_token"));
    }
    for (const char* operation :
         {"calls/abandon", "player/info", "player/rename", "player/link", "cloud/save", "boards/top", "boards/own",
          "functions/SubmitStage", "functions/SubmitRaid", "functions/Lottery", "functions/FetchMail",
          "functions/ClaimMail", "functions/ReportChat", "chat/login", "chat/block", "chat/join", "chat/history",
          "chat/poll", "chat/send"}) {
        EXPECT_EQ(Raw(operation, "{}", "").Status, 401) << operation;
    }
}

TEST_P(OnlineSuite, BorrowedIdsReachNothingOfAnotherPlayer) {
    Player& victim = NewPlayer();
    Player& thief = NewPlayer();
    Buy(victim, 7);
    Now += Base::SecondsPerHour;
    const Json mail = Mails(victim).at(0);
    EXPECT_TRUE(Function(thief, "ClaimMail", {{"mailId", mail["id"]}, {"playerId", victim.Id()}})["granted"].empty());

    const std::string& thiefsToken = thief.Auth().AccessToken();
    const std::string claimAll = R"({"mailId":""})";
    EXPECT_THAT(Raw("functions/ClaimMail", claimAll, victim.Auth().AccessToken(), "claim").Body, HasSubstr("gold"));
    EXPECT_EQ(Raw("functions/ClaimMail", claimAll, thiefsToken, "claim").Body, R"({"granted":[]})");
    EXPECT_EQ(Raw("calls/abandon", R"({"ids":["claim"]})", thiefsToken).Status, 200);
    EXPECT_TRUE(Mails(victim).empty());

    const std::string lock = Await(victim.Services.Cloud().Save("save", "precious", {}));
    const Json borrowed = {{"key", "save"}, {"value", "junk"}, {"lock", lock}, {"playerId", victim.Id()}};
    EXPECT_EQ(Raw("cloud/load", borrowed.dump(), thiefsToken).Body, R"({"item":null})");
    Raw("cloud/save", borrowed.dump(), thiefsToken);
    EXPECT_EQ(Await(victim.Services.Cloud().Load("save")).value().Value, "precious");

    const Json idAsSecret = {{"secret", victim.Id()}, {"create", false}};
    EXPECT_EQ(Raw("auth/device", idAsSecret.dump(), "").Status, 400);
}

} // namespace
} // namespace Noruk::Testing
