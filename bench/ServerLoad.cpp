// One real server on loopback, with 10,000 players waiting on the chat, a hundred to an address, 2,000 calls a second
// of the game's usual mix, and a chat line every few seconds. Calls leave on a fixed timetable, and their time counts
// from when they were due, so a server that stalls cannot hide it.

#include "PrintFailure.h"
#include "os/FileSystem.h"
#include "support/TempFolder.h"
#include "support/posix/LoopbackClient.h"
#include "support/posix/ServerProcess.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <deque>
#include <future>
#include <numeric>
#include <random>
#include <thread>

namespace Noruk::Testing {
namespace {

using Backend::Request;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;
using namespace std::chrono_literals;

constexpr int Players = 10'000;
constexpr int CallsPerSecond = 2'000;
constexpr int CallConnections = 1'000;
constexpr int RunSeconds = 20;
constexpr int SecondsBetweenLines = 4;
constexpr int Lines = RunSeconds / SecondsBetweenLines;
constexpr std::size_t SaveBytes = 4'000;
/// Each address makes no more new players at once than a café would.
constexpr int PlayersPerAddress = 100;

double Milliseconds(Clock::duration time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

/// Numbered connections, and which of them have an answer.
class Connections {
public:
    /// With `perAddress`, that many connections come from each address of 127.0.0.0/8 in turn, as players behind one
    /// router do; otherwise all from one.
    Connections(std::uint16_t port, int count, int perAddress = 0) {
        for (int number = 0; number < count; ++number) {
            const int address = perAddress > 0 ? number / perAddress : -1;
            const std::string source = fmt::format("127.1.{}.{}", address / 250, 1 + address % 250);
            LoopbackClient& client = _clients.emplace_back(port, address < 0 ? nullptr : source.c_str());
            epoll_event interest{.events = EPOLLIN, .data = {.fd = number}};
            epoll_ctl(_poller, EPOLL_CTL_ADD, client.Socket(), &interest);
        }
    }
    ~Connections() { close(_poller); }

    LoopbackClient& operator[](int number) { return _clients[number]; }

    /// Waits a millisecond at most.
    void TakeAnswers(const std::function<void(int number, const Backend::Answer&)>& take) {
        std::array<epoll_event, 256> events{};
        const int count = epoll_wait(_poller, events.data(), events.size(), 1);
        for (int i = 0; i < count; ++i) {
            const int number = events[i].data.fd;
            const Backend::Answer answer = _clients[number].Receive();
            if (answer.Status != 200) {
                throw std::runtime_error(fmt::format("status {}: {}", answer.Status, answer.Body));
            }
            take(number, answer);
        }
    }

    /// One call on every connection, a few hundred at a time.
    std::vector<std::string> CallAll(const std::function<Request(int number)>& requestOf) {
        constexpr std::size_t Window = 500;
        std::vector<std::string> bodies(_clients.size());
        for (std::size_t sent = 0, answered = 0; answered < bodies.size();) {
            for (; sent < std::min(bodies.size(), answered + Window); ++sent) {
                _clients[sent].Send(requestOf(static_cast<int>(sent)));
            }
            TakeAnswers([&](int number, const Backend::Answer& answer) {
                bodies[number] = answer.Body;
                ++answered;
            });
        }
        return bodies;
    }

private:
    int _poller = epoll_create1(EPOLL_CLOEXEC);
    std::deque<LoopbackClient> _clients;
};

/// What the players ask for, in the proportions of the game's own schedules: a save a minute, mail every five, and so
/// on.
class Mix {
public:
    /// Signs every player in and gives them a save and their scores, so that the tables have their real size.
    explicit Mix(Connections& everybody) {
        for (const std::string& body : everybody.CallAll(LoopbackClient::SignIn)) {
            _tokens.push_back(Json::parse(body).at("token"));
        }
        for (const Kind kind : {Save, Stage, Raid}) {
            everybody.CallAll([&](int player) { return Make(kind, player); });
        }
    }

    [[nodiscard]] const std::string& Token(int player) const { return _tokens[player]; }

    Request Any() { return Make(static_cast<Kind>(_kinds(_random)), Below(Players)); }

    Request Say(int player) {
        return By(player, "chat/send", {{"channel", "noruk-lobby"}, {"text", "모두 안녕하세요"}});
    }

private:
    enum Kind { Save, Mail, Top, Own, Stage, Raid, LotteryState, LotteryBuy, Renew };

    Request Make(Kind kind, int player) {
        switch (kind) {
        case Save:
            return By(player, "cloud/save",
                      {{"key", "save"}, {"value", std::string(SaveBytes, static_cast<char>('a' + Below(26)))}});
        case Mail: return By(player, "functions/FetchMail", Json::object());
        case Top: return By(player, "boards/top", {{"board", "stage"}, {"limit", 10}});
        case Own: return By(player, "boards/own", {{"board", "stage"}});
        case Stage: return By(player, "functions/SubmitStage", {{"stage", 1 + Below(250)}});
        case Raid: return By(player, "functions/SubmitRaid", {{"damage", 1 + Below(1'000'000)}});
        case LotteryState: return By(player, "functions/Lottery", {{"action", "state"}});
        case LotteryBuy: return By(player, "functions/Lottery", {{"action", "buy"}, {"number", 1 + Below(10)}});
        case Renew: break;
        }
        return LoopbackClient::SignIn(player);
    }

    Request By(int player, const char* operation, const Json& arguments) {
        return {operation, arguments.dump(), _tokens[player], fmt::format("{:016x}{:016x}", _random(), _random())};
    }

    int Below(int bound) { return static_cast<int>(_random() % bound); }

    std::vector<std::string> _tokens;
    std::mt19937_64 _random;
    std::discrete_distribution<int> _kinds{50, 16, 12, 4, 8, 1, 4, 3, 2};
};

/// Keeps every player's poll waiting until each has had every line; answers when each line reached its last player.
std::array<Clock::time_point, Lines> Listen(Connections& everybody, const Mix& mix, std::atomic<bool>& ready) {
    const auto poll = [&](int player, int cursor) {
        everybody[player].Send(
            {"chat/poll", fmt::format(R"({{"channel":"noruk-lobby","cursor":{}}})", cursor), mix.Token(player)});
    };
    for (int player = 0; player < Players; ++player) {
        poll(player, 0);
    }
    ready = true;

    std::array<Clock::time_point, Lines> lastHeard{};
    const auto hopeless = Clock::now() + RunSeconds * 3s;
    for (int heard = 0; heard < Players * Lines;) {
        if (Clock::now() > hopeless) {
            throw std::runtime_error("some players never heard a line");
        }
        everybody.TakeAnswers([&](int player, const Backend::Answer& answer) {
            const Json delivery = Json::parse(answer.Body);
            for (const Json& line : delivery.at("messages")) {
                lastHeard.at(std::stoi(line.at("id").get<std::string>()) - 1) = Clock::now();
                ++heard;
            }
            poll(player, delivery.at("cursor"));
        });
    }
    return lastHeard;
}

struct Calls {
    std::vector<double> Times; ///< Milliseconds, sorted.
    std::vector<Clock::time_point> LinesSaidAt;
    double Seconds = 0;
};

Calls MakeCalls(std::uint16_t port, Mix& mix) {
    constexpr int Total = CallsPerSecond * RunSeconds;
    constexpr int CallsPerLine = CallsPerSecond * SecondsBetweenLines;
    Connections pool(port, CallConnections);
    std::deque<int> idle(CallConnections);
    std::iota(idle.begin(), idle.end(), 0);
    std::vector<Clock::time_point> dueAt(CallConnections);

    Calls calls;
    const Clock::time_point start = Clock::now() + 1s;
    const auto due = [start](int call) { return start + Clock::duration(1s) * call / CallsPerSecond; };
    for (int sent = 0; calls.Times.size() < Total;) {
        for (; sent < Total && due(sent) <= Clock::now() && !idle.empty(); ++sent, idle.pop_front()) {
            const bool speaks = sent % CallsPerLine == CallsPerLine / 2;
            if (speaks) {
                calls.LinesSaidAt.push_back(due(sent));
            }
            dueAt[idle.front()] = due(sent);
            pool[idle.front()].Send(speaks ? mix.Say(sent % Players) : mix.Any());
        }
        pool.TakeAnswers([&](int number, const Backend::Answer&) {
            calls.Times.push_back(Milliseconds(Clock::now() - dueAt[number]));
            idle.push_back(number);
        });
    }
    calls.Seconds = Milliseconds(Clock::now() - start) / 1000;
    std::ranges::sort(calls.Times);
    return calls;
}

int PeakMegabytes(int process) {
    const std::string status = Os::Disk().Read(fmt::format("/proc/{}/status", process));
    constexpr std::string_view Label = "VmHWM:";
    return std::stoi(status.substr(status.find(Label) + Label.size())) / 1024;
}

void Run() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    const TempFolder folder;
    const ServerProcess server(folder.Path());
    Connections everybody(server.Port(), Players, PlayersPerAddress);
    Mix mix(everybody);

    std::atomic<bool> ready = false;
    auto listening = std::async(std::launch::async, Listen, std::ref(everybody), std::cref(mix), std::ref(ready));
    while (!ready) {
        std::this_thread::sleep_for(10ms);
    }
    const Calls calls = MakeCalls(server.Port(), mix);
    const auto lastHeard = listening.get();

    const auto percentile = [&calls](std::size_t percent) {
        return calls.Times[(calls.Times.size() - 1) * percent / 100];
    };
    fmt::print("{} waiting chat connections; {} calls at {:.0f} a second\n", Players, calls.Times.size(),
               static_cast<double>(calls.Times.size()) / calls.Seconds);
    fmt::print("call time, ms (aim: 99 % within 50): median {:.1f}, 90 % {:.1f}, 99 % {:.1f}, worst {:.1f}\n",
               percentile(50), percentile(90), percentile(99), percentile(100));
    fmt::print("a line reaches the last player, ms (aim: 1000):");
    for (int line = 0; line < Lines; ++line) {
        fmt::print(" {:.0f}", Milliseconds(lastHeard[line] - calls.LinesSaidAt[line]));
    }
    fmt::print("\nserver's peak memory, MB (aim: under 300): {}\n", PeakMegabytes(server.Id()));
}

} // namespace
} // namespace Noruk::Testing

int main() {
    return Noruk::Testing::RunPrintingFailure(Noruk::Testing::Run);
}
