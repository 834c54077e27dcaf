#include "app/play/PressPump.h"

#include <utility>

namespace Noruk::Game {

PressPump::PressPump(GameSession& session, Presenter& presenter, Shell& shell, AwayTime& time, RaidDirector& raid)
    : _session(session),
      _presenter(presenter),
      _shell(shell),
      _time(time),
      _raid(raid),
      _lastAccepted(shell.AcceptedPresses()),
      _lastUptime(time.Uptime()) {
    presenter.Panel.StagePointerDown = [this](Engine::Vec2 screen) { return OnStagePointerDown(screen); };
}

bool PressPump::CollectPresses(std::int64_t extraPresses) {
    const std::int64_t accepted = _shell.AcceptedPresses();
    std::int64_t presses = accepted - std::exchange(_lastAccepted, accepted) + extraPresses;

    const double uptime = _time.Uptime();
    const double elapsed = uptime - std::exchange(_lastUptime, uptime);
    const double granted = _time.Elapse(elapsed);
    const bool woke = elapsed > SleepGapSeconds;
    if (woke) {
        _time.WakeUp(granted);
    } else {
        if (granted != 0) { // while idle time is owed, none is granted
            presses += _idleCarry.Add(granted * _session.IdleStacksPerSecond());
        }
        TickLiveTime(elapsed, presses);
    }

    const int clicks = std::exchange(_pendingMonsterClicks, 0);
    _session.AddPressGold(presses);
    for (std::int64_t press = 0; press < presses; ++press) {
        _presenter.ShowPress(_session.Press(press < clicks));
    }
    return woke || presses > 0;
}

bool PressPump::OnStagePointerDown(Engine::Vec2 screen) {
    const bool onMonster = _presenter.Stage.IsOnMonster(screen);
    if (onMonster && _shell.CountMonsterTap()) {
        ++_pendingMonsterClicks;
    }
    return onMonster;
}

void PressPump::TickLiveTime(double seconds, std::int64_t presses) {
    if (const Core::MonsterInfo* escaped = _session.Tick(seconds, presses)) {
        _presenter.Stage.ShowBossEscaped(*escaped, _session.Adventure(), _presenter.Now());
    }
    _raid.TickRaid(seconds);
}

} // namespace Noruk::Game
