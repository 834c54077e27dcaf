#include "app/OnlineConnection.h"

#include "engine/headless/HeadlessHost.h"
#include "os/FileSystem.h"
#include "services/AccountService.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TestBackend.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace Noruk::Testing {
namespace {

struct OnlineConnectionTest : testing::Test {
    void Await(Engine::Task<> task) {
        while (!task.IsDone()) {
            Host.GetClock().Advance(0.1);
            Host.GetScheduler().Pump();
        }
        task.Take();
    }

    std::string SignIn(Game::OnlineConnection& connection) {
        Await(connection.Services().Initialize());
        Await(connection.Services().Authentication().SignInAnonymously());
        return connection.Services().Authentication().PlayerId();
    }

    /// One run of the game; answers who played.
    std::string Play(std::string_view address) {
        Game::OnlineConnection connection(Host, address, Options.Balance, Options.Frontier);
        return SignIn(connection);
    }

    TempFolder Folder;
    Engine::HeadlessHost Host{{.ResourceFolder = ResourceFolder(), .Info = {.DataFolder = Folder.Path()}}};
    Backend::Options Options = TestBackendOptions(Base::SystemUnixSeconds);
};

TEST_F(OnlineConnectionTest, EachBackEndKeepsItsOwnPlayerFromRunToRun) {
    Backend::Service server(Options);
    TestNetwork network(Host.GetScheduler(), server);
    network.ServeAt(Host.GetHttp(), "https://noruk.example");

    const std::string local = Play("");
    EXPECT_TRUE(Host.GetHttp().Requests().empty());
    const std::string remote = Play("https://noruk.example");
    EXPECT_NE(remote, local);
    EXPECT_EQ(Play(" https://noruk.example/ "), remote);
    EXPECT_EQ(Play(""), local);

    const std::string localSecret = Game::SignInFile(Folder.Path(), "").Load().value();
    for (const Game::TransportRequest& request : network.Requests()) {
        EXPECT_THAT(request.Body, testing::Not(testing::HasSubstr(localSecret)));
    }
}

TEST_F(OnlineConnectionTest, SaysThatAnAddressIsNeitherHttpsNorLoopbackAndSendsItNothing) {
    Backend::Service server(Options);
    TestNetwork network(Host.GetScheduler(), server);
    const struct {
        const char* address;
        bool insecure;
    } cases[] = {
        {"http://noruk.example", true}, {"http://192.168.0.7:8470", true}, {"http://127.0.0.1:8470", false},
        {"http://[::1]:8470", false},   {"https://noruk.example", false},
    };
    for (const auto& [address, insecure] : cases) {
        network.ServeAt(Host.GetHttp(), address);
        const std::size_t sentBefore = Host.GetHttp().Requests().size();
        Game::OnlineConnection connection(Host, address, Options.Balance, Options.Frontier);
        Engine::Preferences preferences;
        Game::AccountService account(connection.Services(), Host.GetScheduler(), preferences,
                                     [this] { return Host.GetClock().RealTime(); });
        Engine::Task<bool> signIn = account.WaitSignedIn(60);
        while (!signIn.IsDone()) {
            Host.GetClock().Advance(0.1);
            Host.GetScheduler().Pump();
        }
        EXPECT_EQ(signIn.Take(), !insecure) << address;
        EXPECT_EQ(account.AddressIsInsecure(), insecure) << address;
        EXPECT_EQ(Host.GetHttp().Requests().size() == sentBefore, insecure) << address;
    }
}

TEST_F(OnlineConnectionTest, ADatabaseThatCannotBeOpenedIsLeftAloneAndTriedAgain) {
    const LogCapture log;
    const std::string junk(4096, 'x');
    Os::Disk().Write(Folder / "online.db", junk);
    Game::OnlineConnection connection(Host, "", Options.Balance, Options.Frontier);
    EXPECT_THROW(SignIn(connection), Game::ServiceError);
    EXPECT_TRUE(log.Has("not a database"));
    EXPECT_EQ(Os::Disk().Read(Folder / "online.db"), junk);

    std::filesystem::remove(Folder / "online.db");
    EXPECT_NE(SignIn(connection), "");
}

TEST_F(OnlineConnectionTest, APasswordHashedOnTheBackEndsOwnThreadIsAnswered) {
    Game::OnlineConnection connection(Host, "", Options.Balance, Options.Frontier);
    SignIn(connection);
    Engine::Task<> adding = connection.Services().Authentication().AddUsernamePassword("doe", "Secret-123");
    // The game's clock keeps pace with the hashing thread, so that no call times out meanwhile.
    constexpr auto Frame = std::chrono::milliseconds(2);
    for (int frame = 0; frame < 10'000 && !adding.IsDone(); ++frame) {
        std::this_thread::sleep_for(Frame);
        Host.GetClock().Advance(std::chrono::duration<double>(Frame).count());
        Host.GetScheduler().Pump();
    }
    ASSERT_TRUE(adding.IsDone()) << "the answer was left waiting in the back end";
    adding.Take();
}

} // namespace
} // namespace Noruk::Testing
