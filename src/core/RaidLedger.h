#pragma once

#include <cstdint>

namespace Noruk::Core {

/// The saved part of a RaidLedger.
struct RaidRecords {
    int Day = 0; ///< The day that Used counts for.
    int Used = 0;
    std::int64_t Best = 0;
    std::int64_t Last = 0;
    int Runs = 0;
};

/// The day's raid entries, the player's raid records and what damage is worth. Days are yyyymmdd in local time.
class RaidLedger {
public:
    /// Damage of one boss's health pays goldPerBossHp, for up to goldMaxBossHp healths (0 for no cap).
    RaidLedger(int dailyEntries, std::int64_t goldPerBossHp, double goldMaxBossHp, const RaidRecords& saved = {});

    [[nodiscard]] static int DayOf(std::int64_t unixSeconds);
    /// The first second of the next day, in Unix seconds.
    [[nodiscard]] static std::int64_t DayEndOf(std::int64_t unixSeconds);
    /// The stage whose boss is the day's raid boss; it moves on by one every day.
    [[nodiscard]] static int BossStage(int day, int rosterCount);

    [[nodiscard]] int DailyEntries() const { return _dailyEntries; }
    [[nodiscard]] std::int64_t GoldPerBossHp() const { return _goldPerBossHp; }
    [[nodiscard]] double GoldMaxBossHp() const { return _goldMaxBossHp; }
    [[nodiscard]] std::int64_t GoldFor(std::int64_t damage, std::int64_t bossHp) const;

    [[nodiscard]] int Day() const { return _records.Day; }
    [[nodiscard]] int Used() const { return _records.Used; }
    [[nodiscard]] std::int64_t Best() const { return _records.Best; }
    [[nodiscard]] std::int64_t Last() const { return _records.Last; }
    [[nodiscard]] int Runs() const { return _records.Runs; }

    [[nodiscard]] int EntriesLeft(int day) const;
    [[nodiscard]] bool TryUse(int day);
    /// A finished run; true for a new best.
    bool Record(std::int64_t damage);

private:
    int _dailyEntries;
    std::int64_t _goldPerBossHp;
    double _goldMaxBossHp;
    RaidRecords _records;
};

} // namespace Noruk::Core
