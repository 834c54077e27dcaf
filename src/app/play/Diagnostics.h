#pragma once

#include "app/Interval.h"
#include "app/play/AwayTime.h"
#include "engine/Host.h"

namespace Noruk::Game {

/// The log lines that explain a run afterwards: its surroundings once, and its totals every minute.
class Diagnostics {
public:
    static constexpr double DiagnosticsDelaySeconds = 2;
    static constexpr double StatsLogSeconds = 60;

    Diagnostics(Engine::Host& host, Platform::Desktop& desktop, const GameSession& session, const Shell& shell,
                const AwayTime& time);

    void LogDiagnostics(double now);

private:
    void LogStatistics() const;

    Engine::Host& _host;
    Platform::Desktop& _desktop;
    const GameSession& _session;
    const Shell& _shell;
    const AwayTime& _time;
    Interval _statistics;
    bool _environmentLogged = false;
};

} // namespace Noruk::Game
