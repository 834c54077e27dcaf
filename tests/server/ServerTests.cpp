#include "os/FileSystem.h"
#include "server/CommandLine.h"
#include "server/SourceAddress.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TestBackend.h"
#include "support/posix/LoopbackClient.h"
#include "support/posix/PasswordFlood.h"
#include "support/posix/ServerProcess.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <poll.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace Noruk::Testing {
namespace {

using Json = nlohmann::json;
using namespace std::chrono_literals;

const Backend::Request Hello{.Operation = "hello"};

std::string TokenOf(LoopbackClient& client, int player) {
    return Json::parse(client.Call(LoopbackClient::SignIn(player)).Body).at("token");
}

Backend::Request Poll(const std::string& token) {
    return {"chat/poll", R"({"channel":"noruk-lobby","cursor":0})", token};
}

/// The line that tells of refused calls, once one has come; empty after so long that it never will.
std::string RefusalReport(const LogCapture& log) {
    const auto reports = [&log] { return log.Count("거절한 요청"); };
    for (const auto hopeless = std::chrono::steady_clock::now() + 10s;
         reports() == 0 && std::chrono::steady_clock::now() < hopeless;) {
        std::this_thread::sleep_for(10ms);
    }
    const std::vector<std::string> lines = log.Lines(Base::Log::Level::Warning);
    const auto line =
        std::ranges::find_if(lines, [](const std::string& text) { return text.find("거절한") != std::string::npos; });
    return line != lines.end() ? *line : "";
}

TEST(ServerCommandLine, ListensOnLoopbackUnlessToldOtherwise) {
    const auto parse = [](const std::vector<std::string>& words) {
        const auto line = Server::CommandLine::Parse(words);
        return line ? line->Listen.Host + " " + std::to_string(line->Listen.Port) : "usage";
    };
    EXPECT_EQ(parse({"--data", "d"}), "127.0.0.1 8470");
    EXPECT_EQ(parse({"--listen", "[::]:80"}), ":: 80");
    for (const char* address : {"80", ":80", "host:", "host:65536"}) {
        EXPECT_EQ(parse({"--listen", address}), "usage") << address;
    }
    EXPECT_EQ(parse({"--data"}), "usage");
    EXPECT_EQ(parse({"--help", "--data"}), "usage");
    EXPECT_TRUE(Server::CommandLine::Parse(std::vector<std::string>{"--help"}).value().ShowsHelp);
    EXPECT_FALSE(Server::CommandLine::Parse(std::vector<std::string>{}).value().DataFolder) << "the user's";
    EXPECT_EQ(parse({"--trusted-proxy", "proxy.example"}), "usage");

    const auto line = Server::CommandLine::Parse(
        std::vector<std::string>{"--trusted-proxy", "127.0.0.1", "--listen", "0.0.0.0:80", "--trusted-proxy", "::1"});
    ASSERT_TRUE(line);
    EXPECT_THAT(line->Listen.TrustedProxies, testing::ElementsAre("127.0.0.1", "::1"));
}

TEST(HttpServer, AnswersWhatIsNotACallWithA4xx) {
    const Server::HttpServer server({.Port = 0}, TestBackendOptions(Base::SystemUnixSeconds));
    const struct {
        std::string Bytes;
        int Status;
    } cases[] = {
        {"GET /health HTTP/1.1\r\n\r\n", 200},
        {"GET /v1/hello HTTP/1.1\r\n\r\n", 405},
        {"GET /../server.db HTTP/1.1\r\n\r\n", 404},
        {"POST /v1/\xff HTTP/1.1\r\n\r\n", 404},
        {"\x16\x03\x01 a TLS greeting\r\n\r\n", 400},
        {"POST /v1/hello HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", 413},
        {"POST /v1/hello HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nfffff\r\n" + std::string(600'000, ' '), 413},
        {"POST /v1/hello HTTP/1.1\r\nCookie: " + std::string(100'000, 'x') + "\r\n\r\n", 413},
    };
    for (const auto& [bytes, status] : cases) {
        LoopbackClient client(server.Port());
        client.SendBytes(bytes);
        EXPECT_EQ(client.Receive().Status, status) << bytes.substr(0, 60);
    }
}

TEST(HttpServer, HangsUpOnTheIdleButNotOnAWaitingPoll) {
    std::atomic<std::int64_t> now = 1'800'000'000;
    const Server::HttpServer server({.Port = 0, .IdleLimit = 1s}, TestBackendOptions([&now] { return now.load(); }));
    LoopbackClient listener(server.Port());
    listener.Send(Poll(TokenOf(listener, 1)));

    LoopbackClient dawdler(server.Port());
    dawdler.SendBytes("POST /v1/hello HTTP/1.1\r\nContent-Le");
    EXPECT_EQ(dawdler.Receive().Status, 0);

    now += 25;
    EXPECT_EQ(listener.Receive().Body, R"({"cursor":0,"messages":[]})");
}

TEST(HttpServer, AnswersOthersWhileItHashesPasswords) {
    Backend::Options options = TestBackendOptions(Base::SystemUnixSeconds);
    options.HashOnAnotherThread = true;
    options.Passwords = {.Passes = 40};
    const Server::HttpServer server({.Port = 0}, options);
    LoopbackClient newcomer(server.Port());
    const std::string token = TokenOf(newcomer, 1);
    newcomer.Send({"player/link", R"({"username":"alice","password":"Tr0ub4dor&3"})", token, "link"});

    LoopbackClient other(server.Port());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Json::parse(other.Call({"player/info", "", token}).Body)["username"], "");
    }
    EXPECT_EQ(Json::parse(newcomer.Receive().Body)["username"], "alice");
}

/// A server on which "alice" has signed up, with a clock that stands still unless moved.
class SignUps {
public:
    explicit SignUps(std::vector<std::string> trustedProxies = {})
        : _server({.Port = 0, .TrustedProxies = std::move(trustedProxies)},
                  TestBackendOptions([this] { return Now.load(); })) {
        LoopbackClient client(_server.Port());
        const Json link = {{"username", "alice"}, {"password", Password}};
        EXPECT_EQ(client.Call({"player/link", link.dump(), TokenOf(client, 1), "link"}).Status, 200);
    }

    /// The refusal's code; empty when let in.
    std::string SignIn(const std::string& source, const char* password, const std::string& forwardedFor = "") {
        LoopbackClient client(_server.Port(), source.c_str());
        if (!forwardedFor.empty()) {
            client.Headers = "X-Forwarded-For: " + forwardedFor + "\r\n";
        }
        const Json signIn = {{"username", "alice"}, {"password", password}, {"secret", std::string(64, 'a')}};
        const Backend::Answer answer = client.Call({"auth/password", signIn.dump()});
        return answer.Status == 200 ? "" : Json::parse(answer.Body).at("code").get<std::string>();
    }

    /// The refusal's code; empty when a new player is made, or an earlier one resumed.
    std::string NewPlayer(const std::string& source, int number, const std::string& forwardedFor = "") {
        LoopbackClient client(_server.Port(), source.c_str());
        if (!forwardedFor.empty()) {
            client.Headers = "X-Forwarded-For: " + forwardedFor + "\r\n";
        }
        const Backend::Answer answer = client.Call(LoopbackClient::SignIn(number));
        return answer.Status == 200 ? "" : Json::parse(answer.Body).at("code").get<std::string>();
    }

    static constexpr const char* Password = "Tr0ub4dor&3";

    std::atomic<std::int64_t> Now = 1'800'000'000;

private:
    Server::HttpServer _server;
};

TEST(HttpServer, WrongPasswordsFromOneAddressKeepNobodyElseOut) {
    SignUps alice;
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(alice.SignIn("127.0.0.2", "guess"), "wrong_credentials");
    }
    EXPECT_EQ(alice.SignIn("127.0.0.2", SignUps::Password), "too_fast");
    EXPECT_EQ(alice.SignIn("127.0.0.1", SignUps::Password), "");

    // Many addresses together meet a ceiling that one alone never reaches.
    int guesses = 0;
    std::string refusal;
    for (int host = 3; host < 50 && refusal != "too_fast"; ++host) {
        for (int i = 0; i < 10 && (refusal = alice.SignIn(fmt::format("127.0.0.{}", host), "guess")) != "too_fast";
             ++i) {
            ++guesses;
        }
    }
    EXPECT_EQ(refusal, "too_fast");
    EXPECT_GT(guesses, 10);
    EXPECT_LT(guesses, 100);
}

TEST(HttpServer, BelievesTheForwardedAddressOnlyFromATrustedProxy) {
    SignUps alice({"127.0.0.1"});
    // The proxy appends whom it hears from; what comes before is the caller's to write.
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(alice.SignIn("127.0.0.1", "guess", fmt::format("198.51.100.{}, 203.0.113.5", i)),
                  "wrong_credentials");
    }
    EXPECT_EQ(alice.SignIn("127.0.0.1", SignUps::Password, "203.0.113.5"), "too_fast");
    EXPECT_EQ(alice.SignIn("127.0.0.1", SignUps::Password, "198.51.100.7"), "");

    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(alice.SignIn("127.0.0.2", "guess", fmt::format("192.0.2.{}", i)), "wrong_credentials");
    }
    EXPECT_EQ(alice.SignIn("127.0.0.2", SignUps::Password, "192.0.2.99"), "too_fast");
}

TEST(SourceAddress, CountsIpv6ByItsSlash64AndReadsAPortAfterAForwardedAddress) {
    const struct {
        std::string_view Header;
        std::string_view Source;
    } cases[] = {
        {"203.0.113.5", "203.0.113.5"},
        {"203.0.113.5:4711", "203.0.113.5"},
        {" 198.51.100.1, 203.0.113.5:4711 ", "203.0.113.5"},
        {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
        {"[2001:db8:1:2::9]:4711", "2001:db8:1:2::/64"},
        {"[2001:db8::1]", "2001:db8::/64"},
        {"::ffff:192.0.2.1", "192.0.2.1"},
        {"[::ffff:192.0.2.1]:80", "192.0.2.1"},
        {"203.0.113.5:70000", ""},
        {"203.0.113.5:", ""},
        {"[2001:db8::1]4711", ""},
        {"[2001:db8::1", ""},
        {"unknown", ""},
        {"", ""},
    };
    for (const auto& [header, source] : cases) {
        EXPECT_EQ(Server::ForwardedSource(header).value_or(""), source) << header;
    }
}

TEST(SourceAddress, HoldsASourceInTheBlocksThatAddressesComeInWidestFirst) {
    const struct {
        std::string_view Source;
        std::vector<std::string> Blocks;
    } cases[] = {
        {"203.0.113.5", {"203.0.0.0/16", "203.0.113.0/24"}},
        {"127.0.0.1", {"127.0.0.0/16", "127.0.0.0/24"}},
        {"2001:db8:1:2::/64", {"2001:db8::/32", "2001:db8:1::/48"}},
        {"2001:db8:abcd:12ff::/64", {"2001:db8::/32", "2001:db8:abcd::/48"}},
        {"2a00:1450:4001:80b::/64", {"2a00:1450::/32", "2a00:1450:4001::/48"}},
        {"2001:db8::/48", {}},
        {"2001:db8::1", {}},
        {"unknown", {}},
        {"", {}},
    };
    for (const auto& [source, blocks] : cases) {
        EXPECT_EQ(Server::BlocksOf(source), blocks) << source;
    }
}

TEST(HttpServer, CountsTheAddressesOfOneIpv6NetworkAsOne) {
    SignUps alice({"127.0.0.1"});
    for (int host = 1; host <= 10; ++host) {
        ASSERT_EQ(alice.SignIn("127.0.0.1", "guess", fmt::format("2001:db8:1:2::{:x}", host)), "wrong_credentials");
    }
    EXPECT_EQ(alice.SignIn("127.0.0.1", SignUps::Password, "2001:db8:1:2:ffff:ffff:ffff:ffff"), "too_fast");
    EXPECT_EQ(alice.SignIn("127.0.0.1", "guess", "2001:db8:1:3::1"), "wrong_credentials");
    EXPECT_EQ(alice.SignIn("127.0.0.1", SignUps::Password, "198.51.100.7"), "");
}

TEST(HttpServer, ReadsAForwardedAddressWrittenWithAPort) {
    SignUps alice({"127.0.0.1"});
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(alice.SignIn("127.0.0.1", "guess", fmt::format("203.0.113.5:{}", 4700 + i)), "wrong_credentials");
        ASSERT_EQ(alice.SignIn("127.0.0.1", "guess", fmt::format("[2001:db8::1]:{}", 4700 + i)), "wrong_credentials");
    }
    EXPECT_EQ(alice.SignIn("127.0.0.1", SignUps::Password, "203.0.113.5:9999"), "too_fast");
    EXPECT_EQ(alice.SignIn("127.0.0.1", SignUps::Password, "[2001:db8::2]:80"), "too_fast");
    EXPECT_EQ(alice.SignIn("127.0.0.1", SignUps::Password, "198.51.100.7:4711"), "") << "not the proxy's address";
}

TEST(HttpServer, MakesNewPlayersFromOneAddressNoFasterThanARoomFull) {
    SignUps server({"127.0.0.1"});
    int made = 0;
    for (; made < 200 && server.NewPlayer("127.0.0.2", 100 + made).empty(); ++made) {
    }
    EXPECT_EQ(made, 120);
    EXPECT_EQ(server.NewPlayer("127.0.0.2", 100), "") << "a machine resumes its player";
    EXPECT_EQ(server.NewPlayer("127.0.0.3", 400), "");

    int forwarded = 0;
    for (; forwarded < 200 &&
           server.NewPlayer("127.0.0.1", 500 + forwarded, fmt::format("[2001:db8:5:6::{:x}]:4711", forwarded + 1))
               .empty();
         ++forwarded) {
    }
    EXPECT_EQ(forwarded, 120);
    EXPECT_EQ(server.NewPlayer("127.0.0.1", 800, "2001:db8:5:7::1"), "");

    server.Now += 60;
    EXPECT_EQ(server.NewPlayer("127.0.0.2", 801), "");
    EXPECT_EQ(server.NewPlayer("127.0.0.2", 802), "too_fast");
}

TEST(HttpServer, ATryRefusedBeforeItsPasswordWasCheckedCostsTheOwnerNothing) {
    SignUps alice;
    int strangers = 2;
    for (std::string code; (code = alice.SignIn(fmt::format("127.0.1.{}", strangers), "guess")) != "too_fast";
         ++strangers) {
        ASSERT_EQ(code, "wrong_credentials");
    }
    for (int i = 0; i < 15; ++i) {
        ASSERT_EQ(alice.SignIn("127.0.0.3", SignUps::Password), "too_fast");
    }
    alice.Now += 12;
    EXPECT_EQ(alice.SignIn("127.0.0.3", SignUps::Password), "");
}

TEST(HttpServer, TellsTheLogOfRefusedCallsOnceInAWhileAndOnlyWhenThereWereAny) {
    const LogCapture log;
    const Server::HttpServer server({.Port = 0, .TrustedProxies = {"127.0.0.1"}, .ReportEvery = 300ms},
                                    TestBackendOptions(Base::SystemUnixSeconds));
    const auto call = [&server](const char* source, const std::string& forwardedFor, const Backend::Request& request) {
        LoopbackClient client(server.Port(), source);
        client.Headers = forwardedFor.empty() ? "" : "X-Forwarded-For: " + forwardedFor + "\r\n";
        return client.Call(request).Status;
    };
    const Backend::Request noToken{"player/info", "{}", "forged"};
    for (int i = 0; i < 7; ++i) {
        ASSERT_EQ(call("127.0.0.2", "", noToken), 401);
    }
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(call("127.0.0.1", fmt::format("[2001:db8:9:9::{}]:443", i + 1), noToken), 401);
    }
    ASSERT_EQ(call("127.0.0.3", "", {"no/such/thing"}), 404);
    ASSERT_EQ(call("127.0.0.3", "", {"hello"}), 200);

    const std::string line = RefusalReport(log);
    EXPECT_THAT(line, testing::HasSubstr("11건"));
    EXPECT_THAT(line, testing::HasSubstr("bad_token 10, unknown_operation 1"));
    EXPECT_THAT(line, testing::HasSubstr("127.0.0.2 7, 2001:db8:9:9::/64 3, 127.0.0.3 1"));

    std::this_thread::sleep_for(1s);
    EXPECT_EQ(log.Count("거절한 요청"), 1) << "nothing more was refused";
}

TEST(HttpServer, CountsABodyRefusedAsTooLargeAgainstTheCallerThatTheProxyNames) {
    const LogCapture log;
    const Server::HttpServer server({.Port = 0, .TrustedProxies = {"127.0.0.1"}, .ReportEvery = 300ms},
                                    TestBackendOptions(Base::SystemUnixSeconds));
    LoopbackClient client(server.Port(), "127.0.0.1");
    client.SendBytes("POST /v1/hello HTTP/1.1\r\nX-Forwarded-For: 203.0.113.9\r\nContent-Length: 99999999\r\n\r\n");
    ASSERT_EQ(client.Receive().Status, 413);
    EXPECT_THAT(RefusalReport(log), testing::HasSubstr("too_large 1; 가장 많은 주소: 203.0.113.9 1"));
}

TEST(HttpServer, OneAddressFloodingThePasswordLaneKeepsNoOtherAddressOut) {
    Backend::Options options = TestBackendOptions(Base::SystemUnixSeconds);
    options.HashOnAnotherThread = true;
    options.Passwords = {}; // Hashes as slow as the server's, so that the flood's calls wait.
    const Server::HttpServer server({.Port = 0}, options);
    {
        LoopbackClient owner(server.Port(), "127.0.0.3");
        const Json link = {{"username", "alice"}, {"password", PasswordFlood::Password}};
        ASSERT_EQ(owner.Call({"player/link", link.dump(), TokenOf(owner, 1), "link"}).Status, 200);
    }

    PasswordFlood flood(server.Port(), "127.0.0.2", 120, 1000);
    flood.WaitForASignUp();
    const SignInTimes owner(server.Port(), "127.0.0.3", "alice", 10);
    flood.Stop();

    EXPECT_EQ(owner.Refused, 0);
    EXPECT_GT(flood.WrongPasswords(), 0) << "the flood was hashing meanwhile";
}

TEST(HttpServer, AnotherAddressSignsInThoughABlockOfAddressesFillsThePasswordLane) {
    constexpr int Attackers = 300;
    static constexpr const char* Proxy = "127.0.0.1";
    const struct {
        const char* Block;
        /// The address that the attacker of this number calls from, and what the proxy forwards for it.
        std::function<std::pair<std::string, std::string>(int)> Caller;
    } cases[] = {
        {"IPv6 /64s of one /48 behind the proxy",
         [](int number) {
             return std::pair{Proxy, fmt::format("[2001:db8:1:{:x}::1]:443", number + 1)};
         }},
        {"IPv4 addresses of 127.0.0.0/16",
         [](int number) {
             return std::pair{fmt::format("127.0.{}.{}", 1 + number / 250, 1 + number % 250), ""};
         }},
    };
    for (const auto& [block, caller] : cases) {
        Backend::Options options = TestBackendOptions(Base::SystemUnixSeconds);
        options.HashOnAnotherThread = true;
        options.Passwords = {.Passes = 10}; // So slow that the lane stays full while the calls arrive.
        const Server::HttpServer server({.Port = 0, .TrustedProxies = {Proxy}}, options);
        {
            LoopbackClient owner(server.Port(), "127.0.0.3");
            const Json link = {{"username", "alice"}, {"password", PasswordFlood::Password}};
            ASSERT_EQ(owner.Call({"player/link", link.dump(), TokenOf(owner, 1), "link"}).Status, 200);
        }

        std::vector<std::unique_ptr<LoopbackClient>> attackers;
        std::vector<std::string> tokens;
        for (int number = 0; number < Attackers; ++number) {
            const auto [source, forwardedFor] = caller(number);
            auto& attacker = attackers.emplace_back(std::make_unique<LoopbackClient>(server.Port(), source.c_str()));
            attacker->Headers = forwardedFor.empty() ? "" : "X-Forwarded-For: " + forwardedFor + "\r\n";
            tokens.push_back(TokenOf(*attacker, 100 + number));
        }
        for (int number = 0; number < Attackers; ++number) {
            const Json link = {{"username", fmt::format("swarm{}", number)}, {"password", PasswordFlood::Password}};
            attackers[number]->Send({"player/link", link.dump(), tokens[number], "link"});
        }
        LoopbackClient owner(server.Port(), "127.0.0.3");
        const Json signIn = {
            {"username", "alice"}, {"password", PasswordFlood::Password}, {"secret", std::string(64, 'a')}};
        EXPECT_EQ(owner.Call({"auth/password", signIn.dump()}).Status, 200) << block;

        int refused = 0;
        for (const auto& attacker : attackers) {
            pollfd answered{.fd = attacker->Socket(), .events = POLLIN};
            refused += poll(&answered, 1, 0) == 1 && attacker->Receive().Status == 429 ? 1 : 0;
        }
        EXPECT_GT(refused, 0) << block << ": the lane was full";
    }
}

TEST(ServerProgram, StopsCleanlyWithPlayersConnected) {
    const TempFolder folder;
    ServerProcess server(folder.Path());
    LoopbackClient listener(server.Port());
    const std::string token = TokenOf(listener, 1);
    listener.Send(Poll(token));
    LoopbackClient idle(server.Port());
    EXPECT_EQ(idle.Call(Hello).Status, 200);
    EXPECT_THROW(ServerProcess(TempFolder().Path(), server.Port()), std::runtime_error) << "the port is taken";

    EXPECT_EQ(server.Stop(SIGTERM), 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "server.db-wal")) << "the database was closed";
    using enum std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(folder / "server.db").permissions(), owner_read | owner_write);
    EXPECT_THAT(server.Output(), testing::Not(testing::HasSubstr(token)));
}

TEST(ServerProgram, SaysInOneLineWhatKeepsItFromStarting) {
    const TempFolder folder;
    const std::string program = BuildFolder() / "bin/noruk-server";
    const ServerProcess running(folder / "running");
    const std::string taken = "127.0.0.1:" + std::to_string(running.Port());
    const std::filesystem::path alone = folder / "alone";
    std::filesystem::create_directories(alone);
    std::filesystem::copy_file(program, alone / "noruk-server");
    const struct {
        std::vector<std::string> Command;
        int Exit;
        std::string Says;
    } cases[] = {
        {{program, "--help"}, 0, "--trusted-proxy ADDRESS"},
        {{program, "--listen", taken, "--data", folder / "second"}, 1, taken},
        {{alone / "noruk-server", "--listen", "127.0.0.1:0", "--data", folder / "alone"},
         1,
         Os::ToText(alone / "Resources" / "Data")},
    };
    for (const auto& [command, exit, says] : cases) {
        ChildProcess server(command);
        EXPECT_EQ(server.WaitForExit(), exit) << command.at(1);
        const std::string output = server.Output();
        EXPECT_THAT(output, testing::HasSubstr(says));
        if (exit != 0) {
            EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
        }
    }
}

TEST(ServerProgram, KeepsItsDataInTheUsersDataFolderUnlessToldWhere) {
    const TempFolder folder;
    ChildProcess server({BuildFolder() / "bin/noruk-server", "--listen", "127.0.0.1:0"},
                        {"XDG_DATA_HOME=" + Os::ToText(folder.Path())});
    ASSERT_TRUE(server.Says("127.0.0.1:")) << server.Output();
    EXPECT_TRUE(std::filesystem::exists(folder / "noruk-server" / "server.db"));
    server.Signal(SIGTERM);
    EXPECT_EQ(server.WaitForExit(), 0);
}

TEST(ServerProgram, GoesOnWithTheFileThatAnEarlierVersionKeptInTheFolderItWasStartedIn) {
    const TempFolder folder;
    const std::filesystem::path program = BuildFolder() / "bin/noruk-server";
    const std::filesystem::path earlier = folder / Server::CommandLine::EarlierDataFolderName;
    EXPECT_EQ(ServerProcess(earlier).Stop(SIGTERM), 0);
    ASSERT_TRUE(std::filesystem::exists(earlier / "server.db"));
    const std::string started =
        fmt::format("cd '{}' && exec '{}' --listen 127.0.0.1:0", Os::ToText(folder.Path()), Os::ToText(program));
    ChildProcess server({"/bin/sh", "-c", started}, {"XDG_DATA_HOME=" + Os::ToText(folder / "user")});
    ASSERT_TRUE(server.Says("127.0.0.1:")) << server.Output();
    EXPECT_FALSE(std::filesystem::exists(folder / "user" / "noruk-server" / "server.db"));
    EXPECT_THAT(server.Output(), testing::HasSubstr(Server::CommandLine::EarlierDataFolderName));
    server.Signal(SIGTERM);
    EXPECT_EQ(server.WaitForExit(), 0);
}

/// Saves 1, 2, 3 and so on, each under the lock of the one before, through any number of servers.
struct Writer {
    /// Goes on with the very call that the last server left unanswered.
    void WriteUntilTheServerDies(LoopbackClient& client, std::atomic<int>& total) {
        for (;; ++Acknowledged, ++total) {
            const std::string next = std::to_string(Acknowledged + 1);
            const Json item = {{"key", "save"}, {"value", next + std::string(5000, ' ')}, {"lock", Lock}};
            const Backend::Answer answer = client.Call({"cloud/save", item.dump(), Token, next});
            if (answer.Status != 200) {
                EXPECT_EQ(answer.Status, 0) << answer.Body;
                ++Stops;
                return;
            }
            Lock = Json::parse(answer.Body).at("lock");
        }
    }

    int Stored(LoopbackClient& client) const {
        const Json item = Json::parse(client.Call({"cloud/load", R"({"key":"save"})", Token}).Body).at("item");
        return item.is_null() ? 0 : std::stoi(item.at("value").get<std::string>());
    }

    std::string Token;
    std::string Lock;
    int Acknowledged = 0;
    std::atomic<int> Stops = 0;
};

TEST(ServerProgram, KilledUnderLoadItHasLostNoAcknowledgedWrite) {
    const TempFolder folder;
    // Enough players that none saves faster than one may.
    std::array<Writer, 64> writers;
    for (int round = 0; round <= 5; ++round) {
        ServerProcess server(folder.Path());
        std::atomic<int> total = 0;
        std::vector<std::shared_ptr<LoopbackClient>> clients;
        for (int number = 0; Writer & writer : writers) {
            const auto& client = clients.emplace_back(std::make_shared<LoopbackClient>(server.Port()));
            writer.Token = TokenOf(*client, ++number);
            EXPECT_THAT(writer.Stored(*client) - writer.Acknowledged, testing::AnyOf(0, 1)) << "round " << round;
        }
        std::vector<std::jthread> threads;
        for (std::size_t number = 0; number < writers.size(); ++number) {
            threads.emplace_back([&writer = writers[number], client = clients[number], &total] {
                writer.WriteUntilTheServerDies(*client, total);
            });
        }
        while (total < 300 && writers[0].Stops == round) {
            std::this_thread::sleep_for(1ms);
        }
        server.Stop(SIGKILL);
        EXPECT_GE(total, 300);
    }
}

} // namespace
} // namespace Noruk::Testing
