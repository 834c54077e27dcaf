#pragma once

#include "engine/Task.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Noruk::Game {

class AccountService;
class CloudSaveSync;
class SaveService;
struct CloudSaveEnvelope;

/// Decides which save a run starts from, this machine's or the cloud's, and puts that one in the save file. A run that
/// could not make sure uploads nothing, and a save that loses is set aside, never deleted.
class CloudRestore {
public:
    static constexpr double SignInWaitSeconds = 10;

    CloudRestore(AccountService& account, CloudSaveSync& cloud, SaveService& saves)
        : _account(account), _cloud(cloud), _saves(saves) {}

    /// To be awaited before the save is loaded; it ends at once on a machine that has nothing to do with the cloud.
    /// Never fails. The result is a notice to show when the game is up.
    Engine::Task<std::optional<std::string>> AtStart();

    /// After `AtStart`: the run goes on from a copy that another computer wrote, or over it, as after a switch or a
    /// start that took the cloud's save. Its save must go up before its first autosave, under the lock just read, so
    /// that the other computer's next upload is the one refused and not this run's.
    [[nodiscard]] bool TakesOver() const { return _takesOver; }

    /// After signing in to another account, and before restarting as that player: takes the previous player's save
    /// out of the way. Never fails; what it cannot finish, the next start does.
    Engine::Task<> AfterSwitch();

private:
    /// When the local save was written; none when there is none that can be loaded.
    [[nodiscard]] std::optional<std::int64_t> LocalSavedAt();
    [[nodiscard]] std::optional<std::string> StartWithoutCloudSave();
    [[nodiscard]] std::optional<std::string> StartFromEither(const CloudSaveEnvelope& cloud);
    void StayOffTheCloud();

    AccountService& _account;
    CloudSaveSync& _cloud;
    SaveService& _saves;
    bool _takesOver = false;
};

} // namespace Noruk::Game
