#include "core/IdleTimeLedger.h"

#include "base/Math.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Noruk::Core {

namespace {

double Sane(double seconds) {
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

} // namespace

IdleTimeLedger::IdleTimeLedger(const SavedIdleTime& saved, double maxAwaySeconds, double pcNowSeconds,
                               double uptimeSeconds)
    : _savedPcSeconds(std::max<std::int64_t>(0, saved.PcSeconds)),
      _anchorServerSeconds(std::max<std::int64_t>(0, saved.ServerSeconds)),
      _pcClaim(_savedPcSeconds > 0 ? Sane(pcNowSeconds - static_cast<double>(_savedPcSeconds)) : 0),
      _maxAwaySeconds(Sane(maxAwaySeconds)),
      _unverifiedLive(Sane(saved.UnverifiedLiveSeconds)),
      _unverifiedGranted(Sane(saved.UnverifiedGrantedSeconds)),
      _debtSeconds(Sane(saved.DebtSeconds)),
      _baseUptime(uptimeSeconds),
      _pending(_savedPcSeconds > 0 || _anchorServerSeconds > 0) {}

double IdleTimeLedger::Elapse(double seconds) {
    seconds = std::max(0.0, seconds);
    const double repaid = std::min(_debtSeconds, seconds);
    _debtSeconds -= repaid;
    return seconds - repaid;
}

double IdleTimeLedger::SettleWithPcClock() {
    if (!std::exchange(_pending, false) || _debtSeconds > 0) {
        return 0;
    }
    const double granted = std::min(_pcClaim, _maxAwaySeconds);
    _unverifiedGranted += granted;
    return granted;
}

double IdleTimeLedger::SyncServer(double serverNowSeconds, double uptimeSeconds) {
    const double played = PlayedSeconds(uptimeSeconds);
    double granted = 0;
    if (_anchorServerSeconds > 0) {
        granted = SettleAgainstAnchor(serverNowSeconds - static_cast<double>(_anchorServerSeconds), played);
    } else if (_pending) {
        granted = std::max(0.0, serverNowSeconds - static_cast<double>(_savedPcSeconds) - played);
    }

    _unverifiedLive = 0;
    _unverifiedGranted = 0;
    _pending = false;
    _baseUptime = uptimeSeconds;
    _serverAtSync = serverNowSeconds;
    _anchorServerSeconds = Base::SaturatingCast<std::int64_t>(serverNowSeconds);
    return std::min(granted, _maxAwaySeconds);
}

/// Compares all that was counted since the last server time with what the server saw pass.
double IdleTimeLedger::SettleAgainstAnchor(double serverElapsed, double played) {
    if (serverElapsed < 0) {
        return 0;
    }
    const double unaccounted = serverElapsed - (played + _unverifiedLive + _unverifiedGranted);
    if (unaccounted < -ToleranceSeconds) {
        _debtSeconds += std::min(-unaccounted, _unverifiedGranted); // Time really played is never owed.
    }
    const double away = Elapse(unaccounted);
    if (!_pending) {
        return 0;
    }
    // Runs without a server time lie in between, so only the absence since the last of them is still unpaid.
    const bool ranUnverified = _unverifiedLive > 0 || _unverifiedGranted > 0;
    return ranUnverified ? std::min(away, _pcClaim) : away;
}

std::int64_t IdleTimeLedger::LastSeenServerSeconds(double uptimeSeconds) const {
    if (!_serverAtSync) {
        return _anchorServerSeconds;
    }
    return Base::SaturatingCast<std::int64_t>(*_serverAtSync + PlayedSeconds(uptimeSeconds));
}

double IdleTimeLedger::UnverifiedLiveSeconds(double uptimeSeconds) const {
    return HasServerTime() ? 0 : _unverifiedLive + PlayedSeconds(uptimeSeconds);
}

double IdleTimeLedger::PlayedSeconds(double uptimeSeconds) const {
    return std::max(0.0, uptimeSeconds - _baseUptime);
}

} // namespace Noruk::Core
