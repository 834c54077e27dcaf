#pragma once

#include "app/DevArguments.h"
#include "app/Interval.h"
#include "app/play/PressCarry.h"
#include "app/play/RaidDirector.h"
#include "app/play/Rewards.h"

namespace Noruk::Game {

/// What the command line asks the game to do by itself, so that a developer can watch it.
class Automation {
public:
    /// Grants the options' gold, boxes, eggs and battle pet at once.
    Automation(const DevArguments& dev, GameSession& session, Presenter& presenter, Rewards& rewards,
               RaidDirector& raid);

    /// The automatic presses of a frame of that length.
    [[nodiscard]] std::int64_t Presses(double seconds) { return _pressCarry.Add(seconds * _pressesPerSecond); }
    /// Opens a box and draws a pet when they are due.
    void Draw(double now);
    /// Starts the raid and the enhancement that were asked for, once.
    void StartRequests();

private:
    void GrantGifts(const DevArguments& dev);

    GameSession& _session;
    Presenter& _presenter;
    Rewards& _rewards;
    RaidDirector& _raid;
    double _pressesPerSecond;
    PressCarry _pressCarry;
    Interval _autoOpen;
    Interval _autoPetRoll;
    bool _raidPending;
    bool _enhancePending;
};

} // namespace Noruk::Game
