#pragma once

#include "core/AdventureBalance.h"
#include "core/MonsterInfo.h"
#include "session/WidgetSaveData.h"

namespace Noruk::Game {

/// One step of a raid's clock. Only a finished run pays.
struct RaidStep {
    Core::RaidTick Tick = Core::RaidTick::None;
    std::int64_t Gold = 0;
    bool NewBest = false;
};

/// The session's raid: the run, the day's entries and records, and what was fixed when the run began.
/// A run is not saved, so a restart forgets it.
class DailyRaid {
public:
    /// What holds for the length of one run.
    struct Terms {
        const Core::MonsterInfo* Boss = nullptr;
        std::int64_t BossHp = 0;
        std::string ReturnJob;
    };

    DailyRaid(const Core::AdventureBalance& balance, std::vector<std::string> jobIds, const WidgetSaveData& save);

    [[nodiscard]] const Core::Raid& Run() const { return _run; }
    [[nodiscard]] const Core::RaidLedger& Ledger() const { return _ledger; }
    /// Of the current run, or the last.
    [[nodiscard]] const Terms& CurrentTerms() const { return _terms; }
    /// What the damage so far would pay.
    [[nodiscard]] std::int64_t Gold() const { return _ledger.GoldFor(_run.TotalDamage(), _terms.BossHp); }

    /// Spends one of the day's entries; false during a run, without an entry, and when raids are switched off.
    bool Start(int day, Terms terms);
    void Record(std::int64_t damage) { _run.Record(damage); }
    RaidStep Tick(double seconds);
    void Abort() { _run.Abort(); }

    void Capture(WidgetSaveData& save) const;

private:
    Core::Raid _run;
    Core::RaidLedger _ledger;
    Terms _terms;
};

} // namespace Noruk::Game
