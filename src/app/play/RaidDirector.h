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
    /// The day changes only with the second, and finding it asks the system's time zone.
    [[nodiscard]] int RaidDay() const;
    void ShowStart(int day);
    void ShowFinish(const RaidStep& step);

    GameSession& _session;
    Presenter& _presenter;
    const AwayTime& _time;
    SaveWriter& _saves;
    mutable std::optional<std::pair<std::int64_t, int>> _dayOfSecond;
};

} // namespace Noruk::Game
