#include "support/TestBackend.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <list>

namespace Noruk::Testing {
namespace {

using Json = nlohmann::json;

constexpr const char* Password = "Tr0ub4dor&3";
constexpr const char* Owner = "198.51.100.7";

/// The back end as callers from many addresses reach it, each call answered before the next.
struct Addresses : testing::Test {
    static std::string Secret(int number) { return fmt::format("{:064}", number); }

    /// Sends the call without answering it: the answer comes with the next Flush.
    void Send(const std::string& source, const std::string& operation, const Json& body, std::string* code,
              const std::string& token = "", const std::string& callId = "") {
        World.Service.Handle({operation, body.dump(), token, callId, source}, [code](const Backend::Answer& answer) {
            *code = answer.Status == 200 ? "" : Json::parse(answer.Body).at("code").get<std::string>();
        });
    }

    /// The refusal's code; empty when the call succeeds.
    std::string Call(const std::string& source, const std::string& operation, const Json& body,
                     const std::string& token = "", const std::string& callId = "") {
        std::string code = "unanswered";
        Send(source, operation, body, &code, token, callId);
        World.Service.Flush();
        return code;
    }

    std::string TokenOf(const std::string& source, int number) {
        std::string token;
        const Json body = {{"secret", Secret(number)}, {"create", true}};
        World.Service.Handle({"auth/device", body.dump(), "", "", source}, [&token](const Backend::Answer& answer) {
            token = Json::parse(answer.Body).value("token", "");
        });
        World.Service.Flush();
        return token;
    }

    /// Sends one call for each number at once, and answers how many were refused.
    long Together(int count, const std::function<void(int, std::string*)>& send) {
        std::vector<std::string> codes(count, "unanswered");
        for (int number = 0; number < count; ++number) {
            send(number, &codes[number]);
        }
        World.Service.Flush();
        return std::ranges::count_if(codes, [](const std::string& code) { return !code.empty(); });
    }

    std::string NewPlayer(const std::string& source, int number) {
        return Call(source, "auth/device", {{"secret", Secret(number)}, {"create", true}});
    }

    std::string SignIn(const std::string& source, const std::string& username, const std::string& password,
                       const std::string& proof = "") {
        Json body = {{"username", username}, {"password", password}, {"secret", Secret(0)}};
        if (!proof.empty()) {
            body["proof"] = proof;
        }
        return Call(source, "auth/password", body);
    }

    /// Signs a new machine up at an address of its own.
    TestDevice& SignUp(const std::string& username) {
        TestDevice& device = Machine(fmt::format("192.0.2.{}", Devices.size() + 1));
        World.Await(device.Services().Authentication().AddUsernamePassword(username, Password));
        return device;
    }

    TestDevice& Machine(const std::string& source) {
        TestDevice& device = Devices.emplace_back(World);
        device.Network.Source = source;
        device.SignIn();
        return device;
    }

    /// Guesses from one address after another until the username's own ceiling holds.
    void Spend(const std::string& username) {
        for (int host = 1;; ++host) {
            const std::string code = SignIn(fmt::format("203.0.113.{}", host), username, "guess");
            if (code == "too_fast") {
                return;
            }
            ASSERT_EQ(code, "wrong_credentials");
            ASSERT_LT(host, 100) << "no ceiling";
        }
    }

    std::string ErrorOf(Engine::Task<> task) {
        try {
            World.Await(std::move(task));
            return "";
        } catch (const Game::ServiceError& error) {
            return error.Code();
        }
    }

    TestBackend World;
    std::list<TestDevice> Devices;
};

TEST_F(Addresses, OneAddressMakesNewPlayersNoFasterThanARoomFullOfPeople) {
    for (int number = 0; number < 120; ++number) {
        ASSERT_EQ(NewPlayer(Owner, number), "") << number;
    }
    EXPECT_EQ(NewPlayer(Owner, 120), "too_fast");
    EXPECT_EQ(NewPlayer(Owner, 0), "") << "a machine resumes its player";
    EXPECT_EQ(NewPlayer("198.51.100.8", 121), "");

    World.Step(60);
    EXPECT_EQ(NewPlayer(Owner, 122), "");
    EXPECT_EQ(NewPlayer(Owner, 123), "too_fast");

    for (int number = 200; number < 400; ++number) {
        ASSERT_EQ(NewPlayer("", number), "") << "the game's own back end has one machine";
    }
}

TEST_F(Addresses, ACafeSignsUpAndInTogetherAndAgainWithinMinutes) {
    constexpr int Seats = 100;
    std::vector<std::string> tokens;
    for (int seat = 0; seat < Seats; ++seat) {
        tokens.push_back(TokenOf(Owner, seat));
    }
    const auto username = [](int seat) { return fmt::format("seat{}", seat); };
    EXPECT_EQ(Together(Seats,
                       [&](int seat, std::string* code) {
                           const Json link = {{"username", username(seat)}, {"password", Password}};
                           Send(Owner, "player/link", link, code, tokens[seat], "link");
                       }),
              0)
        << "signing up at one instant";

    const auto signIns = [&](int firstMachine) {
        return Together(Seats, [&](int seat, std::string* code) {
            const Json body = {
                {"username", username(seat)}, {"password", Password}, {"secret", Secret(firstMachine + seat)}};
            Send(Owner, "auth/password", body, code);
        });
    };
    World.Step(30);
    EXPECT_EQ(signIns(1000), 0) << "signing in on other machines within a minute";
    World.Step(120);
    EXPECT_EQ(signIns(2000), 0) << "and again a few minutes later";
}

TEST_F(Addresses, AFloodOfPasswordsFromOneAddressWaitsItsTurn) {
    SignUp("alice");
    // All arrive before any is worked on, and each is answered as its work is done.
    std::vector<std::string> answers;
    const auto send = [&](const std::string& source, const char* password) {
        const Json body = {{"username", "alice"}, {"password", password}, {"secret", Secret(0)}};
        World.Service.Handle({"auth/password", body.dump(), "", "", source},
                             [&answers, source](const Backend::Answer& answer) {
                                 answers.push_back(fmt::format("{} {}", source, answer.Status));
                             });
    };
    for (int i = 0; i < 9; ++i) {
        send("203.0.113.5", "guess");
    }
    send(Owner, Password);
    World.Service.Flush();

    EXPECT_THAT(answers,
                testing::ElementsAre("203.0.113.5 401", "198.51.100.7 200", "203.0.113.5 401", "203.0.113.5 401",
                                     "203.0.113.5 401", "203.0.113.5 401", "203.0.113.5 401", "203.0.113.5 401",
                                     "203.0.113.5 401", "203.0.113.5 401"));
}

TEST_F(Addresses, OneAddressChecksFewPasswordsAMinuteAcrossAllUsernames) {
    const char* stranger = "203.0.113.5";
    int checked = 0;
    for (int account = 0; account < 31; ++account) {
        const std::string username = fmt::format("user{}", account);
        SignUp(username);
        for (int guess = 0; guess < 10; ++guess) {
            const std::string code = SignIn(stranger, username, "guess");
            ASSERT_THAT(code, testing::AnyOf("wrong_credentials", "too_fast"));
            checked += code == "wrong_credentials" ? 1 : 0;
        }
    }
    EXPECT_EQ(checked, 300);
    EXPECT_EQ(SignIn(Owner, "user0", Password), "");
    World.Step(2);
    EXPECT_EQ(SignIn(stranger, "user30", "guess"), "wrong_credentials");
    EXPECT_EQ(SignIn(stranger, "user30", "guess"), "too_fast");
}

TEST_F(Addresses, ATryWhosePasswordWasNotCheckedCostsNothing) {
    SignUp("alice");
    Spend("alice");
    for (int i = 0; i < 15; ++i) {
        ASSERT_EQ(SignIn(Owner, "alice", Password), "too_fast");
    }
    World.Step(12); // Room for one more try at the username.
    EXPECT_EQ(SignIn(Owner, "alice", Password), "");
    EXPECT_EQ(SignIn(Owner, "alice", Password), "") << "a sign-in that succeeds is not a failure";
}

TEST_F(Addresses, MachinesThatSignedInBeforePassAUsernameThatStrangersHaveSpent) {
    const std::string alice = SignUp("alice").Services().Authentication().PlayerId();
    const std::string bob = SignUp("bob").Services().Authentication().PlayerId();
    TestDevice& shared = Machine(Owner);
    Game::AuthenticationService& auth = shared.Services().Authentication();
    World.Await(auth.SignInWithUsernamePassword("Alice", Password));
    World.Await(auth.SignInWithUsernamePassword("bob", Password));
    ASSERT_EQ(shared.Store.Proofs.size(), 2U);

    Spend("alice");
    Spend("bob");
    Game::AuthenticationService& newcomer = Machine("198.51.100.8").Services().Authentication();
    EXPECT_EQ(ErrorOf(newcomer.SignInWithUsernamePassword("alice", Password)), "too_fast");
    EXPECT_EQ(ErrorOf(Devices.front().Services().Authentication().SignInWithUsernamePassword("alice", Password)), "")
        << "the machine that signed up has its proof too";

    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(ErrorOf(auth.SignInWithUsernamePassword("alice", Password)), "") << round;
        EXPECT_EQ(auth.PlayerId(), alice);
        EXPECT_EQ(ErrorOf(auth.SignInWithUsernamePassword("bob", Password)), "") << round;
        EXPECT_EQ(auth.PlayerId(), bob);
    }

    const std::string bobsProof = shared.Store.Proofs.at("bob");
    EXPECT_EQ(SignIn(Owner, "alice", Password, bobsProof), "too_fast") << "a proof is for its own player";
    EXPECT_EQ(SignIn(Owner, "alice", Password, shared.Store.Proofs.at("alice") + "x"), "too_fast");
}

TEST_F(Addresses, AStolenProofBuysNoMoreGuessesThanOneAddress) {
    TestDevice& owner = SignUp("alice");
    const std::string proof = owner.Store.Proofs.at("alice");
    Spend("alice");
    int guesses = 0;
    for (int host = 1;
         host < 30 && SignIn(fmt::format("192.0.2.{}", 100 + host), "alice", "guess", proof) == "wrong_credentials";
         ++host) {
        ++guesses;
    }
    EXPECT_EQ(guesses, 10);
}

} // namespace
} // namespace Noruk::Testing
