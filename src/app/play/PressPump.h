#pragma once

#include "app/play/PressCarry.h"
#include "app/play/RaidDirector.h"

namespace Noruk::Game {

/// Turns a frame's worth of time and input into the session's presses: the player's own, the idle ones and the test
/// mode's. It takes differences of running totals, so no press is lost or counted twice at any frame rate.
class PressPump {
public:
    /// A longer gap between two frames means that the machine slept.
    static constexpr double SleepGapSeconds = 30;

    /// Presses made before now do not count.
    PressPump(GameSession& session, Presenter& presenter, Shell& shell, AwayTime& time, RaidDirector& raid);

    /// `extraPresses` are the test mode's. False when the frame played no press and woke from no sleep.
    bool CollectPresses(std::int64_t extraPresses);

private:
    [[nodiscard]] bool OnStagePointerDown(Engine::Vec2 screen);
    void TickLiveTime(double seconds, std::int64_t presses);

    GameSession& _session;
    Presenter& _presenter;
    Shell& _shell;
    AwayTime& _time;
    RaidDirector& _raid;
    std::int64_t _lastAccepted;
    double _lastUptime;
    PressCarry _idleCarry;
    /// Each marks one of this frame's presses as a click; none carries over.
    int _pendingMonsterClicks = 0;
};

} // namespace Noruk::Game
