#pragma once

#include "services/AccountService.h"
#include "support/FaultyFiles.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TestBackend.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Noruk::Testing {

/// Preferences in a file that can never be written.
struct UnwritablePreferences {
    UnwritablePreferences() {
        Disk.Fails = [](const Os::Path&) { return true; };
    }

    TempFolder Folder;
    FaultyFiles Disk;
    Engine::Preferences Preferences{Folder / "preferences.json", Disk};
};

/// One machine with an account client on the real back end, and a frame loop for the client under test.
class ClientTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 0.125;
    /// Long enough for a few calls to be answered, or for one to fail after all its attempts.
    static constexpr double Moment = 4;

    virtual void TickClient(double /*now*/) {}

    void Play(double seconds) {
        for (const double end = Now() + seconds; Now() < end;) {
            Server.Step(FrameSeconds);
            Account.Tick(Now());
            TickClient(Now());
        }
    }

    /// Signs in without ticking the client under test.
    void SignIn() { ASSERT_TRUE(Server.Await(Account.WaitSignedIn(10))); }

    [[nodiscard]] double Now() const { return Server.Clock.Now(); }
    [[nodiscard]] int Calls(std::string_view operation) const { return Network.Count(operation); }

    /// Plays until the operation is next called, and gives the seconds that took.
    double SecondsUntil(std::string_view operation) {
        const double start = Now();
        for (const int before = Calls(operation); Calls(operation) == before && Now() < start + 4000;) {
            Play(FrameSeconds);
        }
        return Now() - start;
    }

    /// That argument of each call of the operation so far.
    template <class T>
    [[nodiscard]] std::vector<T> Sent(std::string_view operation, const char* key) const {
        std::vector<T> values;
        for (const Game::TransportRequest& request : Network.Requests()) {
            if (request.Operation == operation) {
                values.push_back(nlohmann::json::parse(request.Body).at(key).get<T>());
            }
        }
        return values;
    }

    /// Signs another machine up under that name, and gives its player's id.
    static std::string SignUp(TestBackend& server, TestDevice& device, const std::string& username) {
        std::string player = device.SignIn();
        server.Await(device.Services().Authentication().AddUsernamePassword(username, Password));
        return player;
    }

    static constexpr const char* Password = "Secret-123";

    LogCapture Log;
    TestBackend Server;
    TestDevice Device{Server};
    TestNetwork& Network = Device.Network;
    Game::OnlineServices& Online = Device.Services();
    Engine::Preferences Preferences;
    Game::AccountService Account{Online, Server.Scheduler, Preferences, [this] { return Now(); }};
};

} // namespace Noruk::Testing
