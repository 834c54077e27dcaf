#pragma once

#include <cstdint>
#include <optional>

namespace Noruk::Core {

/// What the previous run left in the save for the IdleTimeLedger. Anything negative or not finite reads as 0.
struct SavedIdleTime {
    std::int64_t PcSeconds = 0;     ///< The PC's clock at the last save; 0 for none.
    std::int64_t ServerSeconds = 0; ///< The last server time known; 0 for none.
    double UnverifiedLiveSeconds = 0;
    double UnverifiedGrantedSeconds = 0;
    double DebtSeconds = 0;
};

/// Accounts for time away against two clocks. Without a server time the PC's clock is believed, on credit; when a
/// server time shows that it claimed too much, the excess becomes a debt that is repaid before any more idle time
/// counts. PC and server times are Unix seconds; uptime is the monotonic clock that measures play.
class IdleTimeLedger {
public:
    /// An over-claim of up to this much is forgiven.
    static constexpr double ToleranceSeconds = 120;

    IdleTimeLedger(const SavedIdleTime& saved, double maxAwaySeconds, double pcNowSeconds, double uptimeSeconds);

    /// Whether the time since the previous run is still to be settled.
    [[nodiscard]] bool Pending() const { return _pending; }
    [[nodiscard]] bool HasServerTime() const { return _serverAtSync.has_value(); }
    [[nodiscard]] double DebtSeconds() const { return _debtSeconds; }

    /// Repays debt out of running time and returns what is left of it.
    double Elapse(double seconds);
    /// Settles on the PC's word and returns the away seconds granted: none while in debt.
    double SettleWithPcClock();
    /// Takes the run's first server time and returns the away seconds granted.
    double SyncServer(double serverNowSeconds, double uptimeSeconds);

    /// The server's time now; before the sync, the saved one.
    [[nodiscard]] std::int64_t LastSeenServerSeconds(double uptimeSeconds) const;
    /// Time played, and away time granted, that no server time has confirmed yet.
    [[nodiscard]] double UnverifiedLiveSeconds(double uptimeSeconds) const;
    [[nodiscard]] double UnverifiedGrantedSeconds() const { return _unverifiedGranted; }

private:
    [[nodiscard]] double PlayedSeconds(double uptimeSeconds) const;
    [[nodiscard]] double SettleAgainstAnchor(double serverElapsed, double played);

    std::int64_t _savedPcSeconds;
    std::int64_t _anchorServerSeconds;
    double _pcClaim; ///< The time away according to the PC.
    double _maxAwaySeconds;
    double _unverifiedLive;
    double _unverifiedGranted;
    double _debtSeconds;
    double _baseUptime; ///< At the start, then at the sync.
    std::optional<double> _serverAtSync;
    bool _pending;
};

} // namespace Noruk::Core
