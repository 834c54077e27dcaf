#pragma once

#include "backend/Service.h"
#include "engine/Scheduler.h"
#include "os/Crypto.h"
#include "services/online/OnlineServices.h"
#include "services/online/SignInStore.h"
#include "services/online/Transport.h"

#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Noruk::Engine {
class ScriptedHttp;
}

namespace Noruk::Testing {

/// The real back end in memory, with the shipped "Balance", cheap password hashes and no thread.
[[nodiscard]] Backend::Options TestBackendOptions(std::function<std::int64_t()> now);

/// One machine's way to a back end, as good or as bad as a test wants it. The services try each call three times within
/// 2.5 s, so a fault that is to reach a client must last that long.
class TestNetwork final : public Game::Transport {
public:
    enum class Fault {
        None,
        Unreachable, ///< Fails at once; the request does not arrive.
        Hang,        ///< Times out; the request does not arrive.
        LoseAnswer,  ///< The request is carried out, and then the connection breaks.
        Nonsense,    ///< A web page with status 200; the request does not arrive.
    };

    struct Rule {
        std::string Operation; ///< How the operations that it concerns begin, such as "cloud/" or "functions/Lottery".
        Fault Trouble = Fault::None;
        int Times = std::numeric_limits<int>::max();
        double RequestSeconds = 0;                   ///< Before the request arrives.
        double AnswerSeconds = 0;                    ///< Between its arrival and the answer's.
        std::optional<Game::TransportAnswer> Answer; ///< Given in the back end's place.
    };

    TestNetwork(Engine::Scheduler& scheduler, Backend::Service& backend) : _scheduler(&scheduler), _backend(backend) {}

    /// For a new run on the machine, with a scheduler of its own. No request may be under way.
    void MoveTo(Engine::Scheduler& scheduler) { _scheduler = &scheduler; }

    /// Of the rules that concern a request, the newest holds.
    void Add(Rule rule) { _rules.push_back(std::move(rule)); }
    void Break(std::string operation = "", Fault fault = Fault::Unreachable) { Add({std::move(operation), fault}); }
    void Answer(std::string operation, std::string json);
    void Heal() { _rules.clear(); }

    /// Every attempt so far, whatever became of it.
    [[nodiscard]] const std::vector<Game::TransportRequest>& Requests() const { return _requests; }
    [[nodiscard]] int Count(std::string_view operation) const;
    void ForgetRequests() { _requests = std::vector<Game::TransportRequest>(); }

    /// Puts the back end, behind this network, at an address of a headless host's web.
    void ServeAt(Engine::ScriptedHttp& http, const std::string& address);

    Engine::Task<Game::TransportAnswer> Send(Game::TransportRequest request) override;

private:
    Rule TakeRule(std::string_view operation);

    Engine::Scheduler* _scheduler;
    Backend::Service& _backend;
    std::vector<Rule> _rules;
    std::vector<Game::TransportRequest> _requests;
};

struct MemorySignInStore final : Game::SignInStore {
    std::optional<std::string> Secret;
    /// Another for each store, as for each install.
    std::string Install = Os::RandomHex(8);
    bool Broken = false;

    std::string InstallId() override { return Install; }

    std::optional<std::string> Load() override { return Secret; }
    void Save(const std::string& secret) override {
        if (Broken) {
            throw std::runtime_error("the disk is full");
        }
        Secret = secret;
    }
};

/// A back end and any number of machines on one driven clock.
struct TestBackend {
    static constexpr double FrameSeconds = 0.01;

    explicit TestBackend(const std::function<void(Backend::Options&)>& adjust = {});

    void Step(double seconds = FrameSeconds);
    void RunFor(double seconds, double frameSeconds = 0.1);

    /// Steps until the task is done, and gives its value or rethrows its exception.
    template <class T>
    T Await(Engine::Task<T> task) {
        StepUntil([&task] { return task.IsDone(); });
        return task.Take();
    }
    /// Throws when ten minutes are not enough.
    void StepUntil(const std::function<bool()>& condition);

    Engine::ManualClock Clock;
    Engine::Scheduler Scheduler{Clock};
    /// Of the lottery draws from now on.
    int WinningNumber = 7;
    Backend::Service Service;
};

/// A machine, whose network and stored sign-in outlast the runs of the game on it.
class TestDevice {
public:
    explicit TestDevice(TestBackend& backend) : Network(backend.Scheduler, backend.Service), _backend(backend) {
        Restart();
    }

    /// A new run: not initialised and not signed in. Whatever used the earlier services must be gone.
    void Restart() { _services.emplace(_backend.Scheduler, Network, Store); }
    /// Initialises and signs in anonymously; answers the player's id.
    std::string SignIn();

    [[nodiscard]] Game::OnlineServices& Services() { return *_services; }

    TestNetwork Network;
    MemorySignInStore Store;

private:
    TestBackend& _backend;
    std::optional<Game::OnlineServices> _services;
};

} // namespace Noruk::Testing
