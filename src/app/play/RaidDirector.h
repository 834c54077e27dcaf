#pragma once

#include "app/play/SaveWriter.h"

namespace Noruk::Game {

/// Starts the daily raid, runs its clock and stages its turns.
class RaidDirector {
public:
    RaidDirector(GameSession& session, Presenter& presenter, const AwayTime& time, SaveWriter& saves)
        : _session(session), _presenter(presenter), _time(time), _saves(saves) {}

    /// Or tells the player why not.
    void StartRaid();
    void TickRaid(double seconds);
    [[nodiscard]] RaidStatus RaidStatusNow() const;

private:
    [[nodiscard]] int RaidDay() const { return Core::RaidLedger::DayOf(_time.BestKnownTime()); }
    void ShowStart(int day);
    void ShowFinish(const RaidStep& step);

    GameSession& _session;
    Presenter& _presenter;
    const AwayTime& _time;
    SaveWriter& _saves;
};

} // namespace Noruk::Game
