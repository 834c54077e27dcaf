#include "session/DailyRaid.h"

namespace Noruk::Game {

DailyRaid::DailyRaid(const Core::AdventureBalance& balance, std::vector<std::string> jobIds, const WidgetSaveData& save)
    : _run(balance.NewRaid(std::move(jobIds))),
      _ledger(balance.NewRaidLedger({.Day = save.raidDay,
                                     .Used = save.raidUsed,
                                     .Best = save.raidBest,
                                     .Last = save.raidLast,
                                     .Runs = save.raidRuns})) {}

bool DailyRaid::Start(int day, Terms terms) {
    if (_run.Active() || _run.SecondsPerJob() <= 0 || !_ledger.TryUse(day)) {
        return false;
    }
    _terms = std::move(terms);
    return _run.Start();
}

RaidStep DailyRaid::Tick(double seconds) {
    const Core::RaidTick tick = _run.Tick(seconds);
    if (tick != Core::RaidTick::Finished) {
        return {.Tick = tick};
    }
    return {.Tick = tick, .Gold = Gold(), .NewBest = _ledger.Record(_run.TotalDamage())};
}

void DailyRaid::Capture(WidgetSaveData& save) const {
    save.raidDay = _ledger.Day();
    save.raidUsed = _ledger.Used();
    save.raidBest = _ledger.Best();
    save.raidLast = _ledger.Last();
    save.raidRuns = _ledger.Runs();
}

} // namespace Noruk::Game
