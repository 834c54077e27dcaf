#pragma once

#include "app/online/DriverHooks.h"
#include "base/Event.h"
#include "engine/TaskScope.h"

#include <optional>

namespace Noruk::Game {

class AccountService;
class CloudSaveSync;

/// Knows when the save must not be written: during a switch of accounts, and once another computer has taken the
/// account over, after which it soon ends the run. It also gives a pending upload a moment before the game goes away.
class SaveGuard {
public:
    static constexpr double TakeoverQuitSeconds = 10;
    static constexpr double FlushSeconds = 3;

    SaveGuard(const AccountService& account, CloudSaveSync& cloud, Engine::Scheduler& scheduler, DriverHooks hooks);

    /// Whether a mail claim or a ticket purchase is out, whose answer will change the save.
    std::function<bool()> IsTrading = [] { return false; };
    /// Whether the last write of the save to this PC failed.
    std::function<bool()> LastWriteFailed = [] { return false; };

    /// Every frame, after the account's and the cloud's ticks.
    void Tick(double now);

    /// While false, nothing may be saved, and so nothing be claimed or bought online: `StatusText` says why.
    [[nodiscard]] bool MaySave() const;
    [[nodiscard]] bool IsSwitching() const { return _switching; }
    /// Where the save goes, for the account card.
    [[nodiscard]] std::string StatusText() const;

    /// Saves the current player's game a last time, stops saving and flushes the upload. False, with the switch called
    /// off, when the account turns out to be taken over or the switch could not be made safe against a crash.
    Engine::Task<bool> BeginSwitch();
    /// The other account refused the password: the game goes on as before.
    void CancelSwitch() { _switching = false; }

    /// For a request to quit: saves, and refuses when there is a trade to wait for or an upload to flush, after which
    /// it asks to quit again.
    [[nodiscard]] bool MayQuit();
    /// For going to the background: saves, and flushes the upload.
    void OnPause();

private:
    void OnTakenOver(const std::optional<std::string>& device);
    /// Tells again, whenever the whole seconds left change, how soon the run ends.
    void TellCountdown(double now);
    /// A failed flush is logged, and the run quits all the same.
    Engine::Task<> FlushThenQuit();
    Engine::Task<> FlushInBackground();
    [[nodiscard]] std::string UploadStatusText() const;

    const AccountService& _account;
    CloudSaveSync& _cloud;
    Engine::Scheduler& _scheduler;
    const Engine::Clock& _clock;
    DriverHooks _hooks;
    bool _switching = false;
    bool _quitFlushing = false;
    std::optional<double> _quitAt;           ///< Set once the player has been told of a takeover.
    std::optional<std::string> _takenOverBy; ///< The other computer's name, when it gave one.
    int _secondsTold = 0;
    Engine::TaskScope _flushes;
    Base::Subscriptions _listening;
};

} // namespace Noruk::Game
