#pragma once

#include "backend/Options.h"
#include "base/Calendar.h"
#include "support/TestBackend.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <list>
#include <memory>

namespace Noruk::Testing {

/// A back end and one of the two ways to reach it.
class Wire {
public:
    virtual ~Wire() = default;

    virtual Game::Transport& GetTransport() = 0;
    /// Lets the answers that are on their way come nearer.
    virtual void Wait() = 0;
};

using WireMaker = std::unique_ptr<Wire> (*)(Engine::Scheduler&, Backend::Options);

/// The back end as the game's services see it. Every test runs over both transports.
class OnlineSuite : public testing::TestWithParam<WireMaker> {
protected:
    using Json = nlohmann::json;

    /// Ten minutes into an hour.
    static constexpr std::int64_t StartTime = 500'000 * Base::SecondsPerHour + 600;
    static constexpr const char* Password = "Tr0ub4dor&3";
    static constexpr const char* Lobby = "noruk-lobby";

    struct Player {
        Player(Engine::Scheduler& scheduler, Game::Transport& transport) : Services(scheduler, transport, Store) {}

        Game::AuthenticationService& Auth() { return Services.Authentication(); }
        std::string Id() { return Auth().PlayerId(); }

        MemorySignInStore Store;
        Game::OnlineServices Services;
    };

    OnlineSuite();

    /// Signed in anonymously; with the secret of an earlier one, as the same device after a restart.
    Player& NewPlayer(std::optional<std::string> secret = {});

    void WaitUntil(const std::function<bool()>& condition);

    template <class T>
    T Await(Engine::Task<T> task) {
        WaitUntil([&task] { return task.IsDone(); });
        return task.Take();
    }

    /// The code of the error that the task ends with; empty when it succeeds.
    template <class T>
    std::string ErrorOf(Engine::Task<T> task) {
        try {
            Await(std::move(task));
            return "";
        } catch (const Game::ServiceError& error) {
            LastMessage = error.what();
            return error.Code();
        }
    }

    Json Function(Player& player, const std::string& name, const Json& arguments = {});
    Json Buy(Player& player, int number) {
        return Function(player, "Lottery", {{"action", "buy"}, {"number", number}});
    }
    Json Mails(Player& player) { return Function(player, "FetchMail").at("mails"); }

    /// One request, exactly as given.
    Game::TransportAnswer Raw(std::string operation, std::string body, std::string token, std::string callId = "id");

    /// The back end's clock.
    std::atomic<std::int64_t> Now = StartTime;
    std::atomic<int> WinningNumber = 7;
    std::string LastMessage;

private:
    Engine::ManualClock _clock;
    Engine::Scheduler _scheduler{_clock};
    std::unique_ptr<Wire> _wire;
    std::list<Player> _players;
};

} // namespace Noruk::Testing
