// One real server on loopback, where one account floods it over several connections with every cheap and every costly
// call it has, while other players ask who they are. Prints their median call time on a quiet server and during the
// flood: one account must not slow the server for everybody. Then one address floods the password hashes, in loops that
// each make a player, sign up and guess, while an owner at another address signs in: one address must not keep others
// from signing in, and then many addresses of one network do, each signing in to its own account. Last, one address
// asks for new players without end, and many guess at one username.

#include "PrintFailure.h"
#include "support/TempFolder.h"
#include "support/posix/LoopbackClient.h"
#include "support/posix/PasswordFlood.h"
#include "support/posix/ServerProcess.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <utility>

namespace Noruk::Testing {
namespace {

using Backend::Request;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;
using namespace std::chrono_literals;

constexpr int FloodConnections = 8;
constexpr int Victims = 100; // Each asks no faster than a player may.
constexpr int Samples = 400;
constexpr auto BetweenSamples = 10ms;
constexpr int BlockedIds = 5'000;
constexpr int AbandonedIds = 100;
constexpr int OwnerSignIns = 20;
constexpr const char* Owner = "127.0.0.3";
constexpr const char* Proxy = "127.0.0.1";
constexpr int SwarmNetworks = 300;
constexpr int NewPlayersAsked = 16'000;
constexpr int GuessingAddresses = 60;
constexpr int AttackSeconds = 20;

std::string TokenOf(LoopbackClient& client, int player) {
    return Json::parse(client.Call(LoopbackClient::SignIn(player)).Body).at("token");
}

/// What one account can ask for: the cheapest calls, and those that cost the most that their arguments allow.
std::vector<Request> Attack(const std::string& token) {
    Json blocked = Json::array();
    for (int i = 0; i < BlockedIds; ++i) {
        blocked.push_back(fmt::format("{:024x}", i));
    }
    Json abandoned = Json::array();
    for (int i = 0; i < AbandonedIds; ++i) {
        abandoned.push_back(fmt::format("gone{}", i));
    }
    const auto call = [&token](const char* operation, const Json& arguments) {
        return Request{operation, arguments.dump(), token};
    };
    return {
        call("chat/login", {{"blocked", blocked}}),
        call("chat/login", {{"blocked", Json::array()}}),
        call("player/rename", {{"name", "flood"}}),
        call("player/info", Json::object()),
        call("cloud/save", {{"key", "save"}, {"value", std::string(200'000, 'x')}, {"lock", nullptr}}),
        call("cloud/load", {{"key", "save"}}),
        call("boards/top", {{"board", "stage"}, {"limit", 100}}),
        call("boards/own", {{"board", "raid"}}),
        call("chat/history", {{"channel", "noruk-lobby"}, {"limit", 100}}),
        call("chat/poll", {{"channel", "noruk-lobby"}, {"cursor", 0}}),
        call("chat/join", {{"channel", "noruk-lobby"}}),
        call("chat/block", {{"playerId", "someone"}}),
        call("calls/abandon", {{"ids", abandoned}}),
        call("functions/FetchMail", Json::object()),
        call("functions/ClaimMail", {{"mailId", ""}}),
        call("functions/Lottery", {{"action", "state"}}),
        call("functions/SubmitStage", {{"stage", 1}}),
    };
}

/// Until `stop`; counts the answers, and of them the refusals.
void Flood(std::uint16_t port, const std::vector<Request>& calls, const std::atomic<bool>& stop,
           std::atomic<int>& answered, std::atomic<int>& refused) {
    LoopbackClient client(port);
    for (std::size_t sent = 0; !stop; ++sent) {
        Request request = calls[sent % calls.size()];
        request.CallId = fmt::format("flood{}", sent);
        const int status = client.Call(request).Status;
        if (status == 0) {
            return; // Hung up on; the figures show it.
        }
        ++answered;
        refused += status == 429 ? 1 : 0;
    }
}

/// Milliseconds of the middle call, each asked by the next of the players in turn.
double MedianInfo(LoopbackClient& client, const std::vector<std::string>& tokens) {
    std::vector<double> times;
    for (int sample = 0; sample < Samples; ++sample) {
        const Clock::time_point start = Clock::now();
        const Backend::Answer answer = client.Call({"player/info", "{}", tokens[sample % tokens.size()]});
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (answer.Status != 200) {
            throw std::runtime_error(fmt::format("status {}: {}", answer.Status, answer.Body));
        }
        std::this_thread::sleep_for(BetweenSamples);
    }
    std::ranges::nth_element(times, times.begin() + Samples / 2);
    return times[Samples / 2];
}

std::string Summary(const SignInTimes& times) {
    return fmt::format("median {:.0f}, worst {:.0f}, refused {} of {}", times.Median(), times.Worst(), times.Refused,
                       times.Milliseconds.size());
}

/// The owner's sign-ins at its own address, and how many a second a count of the flood's grew meanwhile.
struct OwnerDuringFlood {
    SignInTimes Times;
    double PerSecond;
};

OwnerDuringFlood TimeTheOwner(std::uint16_t port, const std::function<int()>& count) {
    const int before = count();
    const Clock::time_point start = Clock::now();
    SignInTimes owner(port, Owner, "owner", OwnerSignIns);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return {std::move(owner), (count() - before) / seconds};
}

/// Loops at one address that each make a player, sign up and guess, while the owner signs in from another.
void MeasurePasswordFlood(std::uint16_t port, const char* stranger, int loops, int firstPlayer) {
    PasswordFlood flood(port, stranger, loops, firstPlayer);
    flood.WaitForASignUp();
    const OwnerDuringFlood timed = TimeTheOwner(port, [&] { return flood.WrongPasswords(); });
    flood.Stop();
    fmt::print("  while one address floods the hashes in {} loops: {}; the flood meanwhile {:.1f} wrong passwords a "
               "second, {} calls refused as too fast\n",
               loops, Summary(timed.Times), timed.PerSecond, flood.Refused());
}

void MeasurePasswordFloods(std::uint16_t port) {
    LoopbackClient owner(port, Owner);
    const Json link = {{"username", "owner"}, {"password", PasswordFlood::Password}};
    owner.Call({"player/link", link.dump(), TokenOf(owner, 20'000), "link"});
    fmt::print("auth/password at another address, ms: quiet {}\n",
               Summary(SignInTimes(port, Owner, "owner", OwnerSignIns)));
    MeasurePasswordFlood(port, "127.0.0.2", 100, 10'000);
    MeasurePasswordFlood(port, "127.0.0.4", 120, 11'000);
}

/// IPv6 /64s of one /48, behind the proxy, that each sign up and then sign in to their own account without end, while
/// the owner signs in at another address.
void MeasureSwarm(std::uint16_t port) {
    PasswordFlood swarm(port, Proxy, SwarmNetworks, 40'000,
                        [](int number) { return fmt::format("2001:db8:77:{:x}::1", number + 1); });
    swarm.WaitForSignUps(SwarmNetworks);
    const OwnerDuringFlood timed = TimeTheOwner(port, [&] { return swarm.SignedIn(); });
    swarm.Stop();
    fmt::print("auth/password at another address while {} /64s of one /48 sign in to their own accounts: {}; the "
               "swarm meanwhile {:.1f} sign-ins a second, {} calls refused as too fast\n",
               SwarmNetworks, Summary(timed.Times), timed.PerSecond, swarm.Refused());
}

/// One address asks for one new player after another.
void MeasureNewPlayers(std::uint16_t port) {
    LoopbackClient client(port, "127.0.0.5");
    int made = 0;
    const Clock::time_point start = Clock::now();
    for (int number = 0; number < NewPlayersAsked; ++number) {
        made += client.Call(LoopbackClient::SignIn(100'000 + number)).Status == 200 ? 1 : 0;
    }
    fmt::print("auth/device from one address: {} new players made of {} asked in {:.1f} s\n", made, NewPlayersAsked,
               std::chrono::duration<double>(Clock::now() - start).count());
}

/// Addresses that guess at a username, each once and then in turn once a minute, while the owner signs in every second
/// on the machine that signed up and on a new one.
void MeasureManyAddresses(std::uint16_t port) {
    LoopbackClient signUp(port, "127.0.0.6");
    const Json link = {{"username", "target"}, {"password", PasswordFlood::Password}};
    const Json answer = Json::parse(signUp.Call({"player/link", link.dump(), TokenOf(signUp, 30'000), "link"}).Body);
    const auto signIn = [port](const char* source, const char* password, const std::string& proof) {
        Json body = {{"username", "target"}, {"password", password}, {"secret", std::string(64, 'c')}};
        if (!proof.empty()) {
            body["proof"] = proof;
        }
        return LoopbackClient(port, source).Call({"auth/password", body.dump()}).Status;
    };

    std::atomic<bool> stop = false;
    std::jthread attack([&] {
        for (int guess = 0; !stop; ++guess) {
            const std::string source = fmt::format("127.0.3.{}", 1 + guess % GuessingAddresses);
            signIn(source.c_str(), "guess", "");
            if (guess >= GuessingAddresses) {
                std::this_thread::sleep_for(std::chrono::seconds(60) / GuessingAddresses);
            }
        }
    });
    std::this_thread::sleep_for(1s);
    int provenRefused = 0;
    int newRefused = 0;
    for (int second = 0; second < AttackSeconds; ++second) {
        provenRefused += signIn("127.0.0.6", PasswordFlood::Password, answer.value("proof", "")) != 200 ? 1 : 0;
        newRefused += signIn("127.0.0.7", PasswordFlood::Password, "") != 200 ? 1 : 0;
        std::this_thread::sleep_for(1s);
    }
    stop = true;
    fmt::print("auth/password while {} addresses guess at the username, once a minute each, over {} s: the owner's "
               "machine that signed up refused {} of {}, a new machine of the owner's {} of {}\n",
               GuessingAddresses, AttackSeconds, provenRefused, AttackSeconds, newRefused, AttackSeconds);
}

void Run() {
    const TempFolder folder;
    const ServerProcess server(folder.Path(), 0, {"--trusted-proxy", Proxy});
    LoopbackClient client(server.Port());
    std::vector<std::string> tokens;
    for (int player = 0; player < Victims; ++player) {
        tokens.push_back(TokenOf(client, player));
    }
    const std::string attacker = TokenOf(client, Victims);
    // A line to read, so that a poll is answered at once instead of waiting.
    client.Call({"chat/send", R"({"channel":"noruk-lobby","text":"hello"})", attacker, "first"});
    const std::vector<Request> calls = Attack(attacker);

    const double quiet = MedianInfo(client, tokens);
    std::atomic<bool> stop = false;
    std::atomic<int> answered = 0;
    std::atomic<int> refused = 0;
    std::vector<std::jthread> flood;
    for (int i = 0; i < FloodConnections; ++i) {
        flood.emplace_back(Flood, server.Port(), std::cref(calls), std::cref(stop), std::ref(answered),
                           std::ref(refused));
    }
    const Clock::time_point start = Clock::now();
    const double flooded = MedianInfo(client, tokens);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    stop = true;
    flood.clear();

    fmt::print("player/info, median ms: quiet {:.2f}, while one account floods on {} connections {:.2f}\n", quiet,
               FloodConnections, flooded);
    fmt::print("the flood: {:.0f} calls a second, {:.0f} % of them refused as too fast\n", answered / seconds,
               100.0 * refused / std::max(1, answered.load()));

    MeasurePasswordFloods(server.Port());
    MeasureSwarm(server.Port());
    MeasureNewPlayers(server.Port());
    MeasureManyAddresses(server.Port());
}

} // namespace
} // namespace Noruk::Testing

int main() {
    return Noruk::Testing::RunPrintingFailure(Noruk::Testing::Run);
}
