#pragma once

#include "app/play/Presenter.h"
#include "core/IdleTimeLedger.h"
#include "platform/Desktop.h"

namespace Noruk::Game {

/// What this run knows of the server's clock.
struct ServerClock {
    std::optional<double> Seconds; ///< Unix seconds, now.
    bool MayStillCome = false;     ///< A sign-in is under way and has not failed.
};

/// Keeps the idle-time ledger: pays the hero for time in which the game was closed or the machine asleep, and tells
/// the player when a PC clock that ran ahead has to be made up for.
class AwayTime {
public:
    /// How long the server's clock is waited for before the PC's is believed.
    static constexpr double ServerTimeWaitSeconds = 15;

    AwayTime(GameSession& session, Presenter& presenter, const Engine::Clock& clock, Platform::Desktop& desktop,
             double extraDebtSeconds);

    /// Every frame while `AwaitsServerClock`. Settles the time since the last run as soon as there is a clock to trust.
    void SettleOfflineTime(const ServerClock& server);
    /// False once the server's clock has been seen and the time away settled: then there is nothing left to settle.
    [[nodiscard]] bool AwaitsServerClock() const { return !_ledger.HasServerTime() || _ledger.Pending(); }
    /// Spends running time on the debt, and returns what is left for idle presses.
    [[nodiscard]] double Elapse(double seconds);
    /// The machine slept; `seconds` of that count.
    void WakeUp(double seconds);

    [[nodiscard]] double Uptime() const { return _desktop.UptimeSeconds(); }
    [[nodiscard]] double DebtSeconds() const { return _ledger.DebtSeconds(); }
    /// Unix seconds: the server's once they are known, until then the PC's.
    [[nodiscard]] std::int64_t BestKnownTime() const;

    void Capture(WidgetSaveData& save) const;

private:
    void InterruptRaid();
    void CatchUp(double seconds, std::string_view source);
    void ReportIdleDebt(double before);
    [[nodiscard]] std::int64_t PcSeconds() const;

    GameSession& _session;
    Presenter& _presenter;
    const Engine::Clock& _clock;
    Platform::Desktop& _desktop;
    double _startUptime;
    Core::IdleTimeLedger _ledger;
};

} // namespace Noruk::Game
