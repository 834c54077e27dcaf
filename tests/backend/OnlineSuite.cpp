#include "backend/OnlineSuite.h"

#include "services/online/InProcessTransport.h"

#include <chrono>
#include <optional>
#include <thread>

namespace Noruk::Testing {
namespace {

/// A later row of the table replaces an earlier one.
constexpr const char* TestRules[] = {"lotteryPrice,100", "lotteryMultiplier,8", "raidRankRewards,1:10;2:0;3:2"};

class InProcessWire final : public Wire {
public:
    InProcessWire(Engine::Scheduler& scheduler, Backend::Options options)
        : _transport(scheduler, std::bind_front(&InProcessWire::Take, this), [this] { _service->Flush(); }) {
        options.Wake = _transport.Waker();
        _service.emplace(options);
    }

    Game::Transport& GetTransport() override { return _transport; }
    void Wait() override { std::this_thread::yield(); }

private:
    void Take(const Game::TransportRequest& request, const Game::InProcessTransport::Reply& reply) {
        _service->Handle({request.Operation, request.Body, request.Token, request.CallId},
                         [reply](const Backend::Answer& answer) {
                             reply({answer.Status, answer.Body});
                         });
    }

    Game::InProcessTransport _transport;
    std::optional<Backend::Service> _service;
};

std::unique_ptr<Wire> InProcess(Engine::Scheduler& scheduler, Backend::Options options) {
    return std::make_unique<InProcessWire>(scheduler, std::move(options));
}

} // namespace

INSTANTIATE_TEST_SUITE_P(InProcess, OnlineSuite, testing::Values(InProcess));

OnlineSuite::OnlineSuite() {
    Backend::Options options = TestBackendOptions([this] { return Now.load(); });
    options.RandomBelow = [this](int) { return WinningNumber - 1; };
    options.HashOnAnotherThread = true;
    for (const char* row : TestRules) {
        options.Balance += std::string("\n") + row;
    }
    _wire = GetParam()(_scheduler, std::move(options));
}

OnlineSuite::Player& OnlineSuite::NewPlayer(std::optional<std::string> secret) {
    Player& player = _players.emplace_back(_scheduler, _wire->GetTransport());
    player.Store.Secret = std::move(secret);
    Await(player.Services.Initialize());
    Await(player.Auth().SignInAnonymously());
    return player;
}

void OnlineSuite::WaitUntil(const std::function<bool()>& condition) {
    const auto hopeless = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > hopeless) {
            throw std::logic_error("waited in vain");
        }
        _wire->Wait();
        _clock.Advance(TestBackend::FrameSeconds);
        _scheduler.Pump();
    }
}

OnlineSuite::Json OnlineSuite::Function(Player& player, const std::string& name, const Json& arguments) {
    return Await(player.Services.Functions().Call(name, arguments));
}

Game::TransportAnswer OnlineSuite::Raw(std::string operation, std::string body, std::string token, std::string callId) {
    return Await(
        _wire->GetTransport().Send({std::move(operation), std::move(body), std::move(token), std::move(callId), 30}));
}

} // namespace Noruk::Testing
