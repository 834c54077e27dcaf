#include "app/play/Diagnostics.h"

#include "app/DriverLog.h"
#include "base/Math.h"
#include "engine/canvas/Canvas.h"
#include "platform/PlatformDiagnostics.h"

namespace Noruk::Game {

Diagnostics::Diagnostics(Engine::Host& host, Platform::Desktop& desktop, const GameSession& session, const Shell& shell,
                         const AwayTime& time)
    : _host(host),
      _desktop(desktop),
      _session(session),
      _shell(shell),
      _time(time),
      _statistics(StatsLogSeconds, host.GetClock().Now()) {}

void Diagnostics::LogDiagnostics(double now) {
    if (!_environmentLogged && now >= DiagnosticsDelaySeconds) {
        _environmentLogged = true;
        if (!_host.Info().IsPhone) {
            Platform::PlatformDiagnostics::LogEnvironment(_desktop);
        }
        DriverLog.Info("렌더 해상도 {0}x{1}", _host.GetCanvas().PixelWidth(), _host.GetCanvas().PixelHeight());
    }
    if (_statistics.Take(now)) {
        LogStatistics();
    }
}

void Diagnostics::LogStatistics() const {
    const Core::AdventureState& state = _session.Adventure().State();
    const double debt = _time.DebtSeconds();
    DriverLog.Info("골드 누계 {0} + 처치 {1} · Lv {2}(플레이어 {3}) · 처치 {4} · 스테이지 {5} {6} · 최고 클리어 {7} · "
                   "이번 실행 받아들임 {8} · {9}{10}",
                   _session.Save().totalStacks, _session.Save().killGold, state.Level(),
                   _session.Adventure().PlayerLevel(), state.Kills, state.Stage,
                   state.BossActive ? "보스" : "필드 " + std::to_string(state.FieldKills), state.BestStage,
                   _shell.AcceptedPresses(), _shell.RefusedPresses(),
                   debt > 0 ? Base::Format(" · Noruk 쉼(남은 빚 {0}초)", Base::RoundDown(debt)) : "");
}

} // namespace Noruk::Game
