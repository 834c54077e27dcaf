#pragma once

#include "app/DevArguments.h"
#include "app/Surroundings.h"
#include "engine/Application.h"
#include "engine/TaskScope.h"
#include "session/SaveService.h"

namespace Noruk::Game {

class RunningGame;
struct CloudAccount;

/// The driver: the root that owns everything for the whole run. It makes sure that it is the only copy, picks the
/// language, lets the cloud have its say about the save, and from then on hands the host's calls to a `RunningGame`.
/// A start that fails is logged and ends the run with exit code 1, the save untouched.
class WidgetBootstrap final : public Engine::Application {
public:
    static constexpr int SingleInstanceWaitMs = 15'000;

    explicit WidgetBootstrap(Surroundings world);
    ~WidgetBootstrap() override;

    void OnStart() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    [[nodiscard]] bool MayQuit() override;
    void OnQuit() override;

    /// Null until the start has finished.
    [[nodiscard]] RunningGame* Running() { return _game.get(); }
    /// Null in the test mode.
    [[nodiscard]] CloudAccount* Account() { return _account.get(); }

    static void LogFailedStart(const std::exception& error);

private:
    Engine::Task<> Start();
    void ApplyLanguage();
    void ConnectAccount();

    const Surroundings _world;
    const DevArguments _dev;
    SaveService _saveFile;
    std::unique_ptr<CloudAccount> _account;
    std::unique_ptr<RunningGame> _game;
    Engine::TaskScope _tasks;
};

} // namespace Noruk::Game
