#include "core/RaidLedger.h"

#include "base/Calendar.h"
#include "base/Math.h"
#include "core/CheckRange.h"

#include <algorithm>
#include <limits>

namespace Noruk::Core {

namespace {

/// The day on which the first stage's boss was the raid boss.
constexpr Base::DateTime FirstRaidDay{.Year = 2026, .Month = 1, .Day = 1};

/// The real date nearest to a yyyymmdd number.
Base::DateTime DateOf(int day) {
    Base::DateTime date{
        .Year = std::clamp(day / 10000, 1, 9999),
        .Month = std::clamp(day / 100 % 100, 1, 12),
        .Day = std::clamp(day % 100, 1, 31),
    };
    while (!Base::IsValidDate(date.Year, date.Month, date.Day)) {
        --date.Day;
    }
    return date;
}

} // namespace

RaidLedger::RaidLedger(int dailyEntries, std::int64_t goldPerBossHp, double goldMaxBossHp, const RaidRecords& saved)
    : _dailyEntries(dailyEntries), _goldPerBossHp(goldPerBossHp), _goldMaxBossHp(goldMaxBossHp), _records(saved) {
    CheckRange(dailyEntries >= 0, "dailyEntries");
    CheckRange(goldPerBossHp >= 0, "goldPerBossHp");
    CheckRange(goldMaxBossHp >= 0, "goldMaxBossHp");
    _records.Used = std::max(0, saved.Used);
    _records.Best = std::max<std::int64_t>(0, saved.Best);
    _records.Last = std::max<std::int64_t>(0, saved.Last);
    _records.Runs = std::max(0, saved.Runs);
}

int RaidLedger::DayOf(std::int64_t unixSeconds) {
    return Base::LocalTime(std::max<std::int64_t>(0, unixSeconds)).DayNumber();
}

std::int64_t RaidLedger::DayEndOf(std::int64_t unixSeconds) {
    // Searched for rather than worked out, since a change of the clocks may fall on the day; none is longer than this.
    constexpr std::int64_t LongestDay = Base::SecondsPerDay + 2 * Base::SecondsPerHour;
    const int day = DayOf(unixSeconds);
    std::int64_t within = unixSeconds;
    std::int64_t after = Base::SaturatingAdd(unixSeconds, LongestDay);
    while (after - within > 1) {
        const std::int64_t middle = within + (after - within) / 2;
        (DayOf(middle) == day ? within : after) = middle;
    }
    return after;
}

int RaidLedger::BossStage(int day, int rosterCount) {
    if (rosterCount <= 0) {
        return 1;
    }
    const std::int64_t days = (Base::UnixSeconds(DateOf(day)) - Base::UnixSeconds(FirstRaidDay)) / Base::SecondsPerDay;
    return static_cast<int>(Base::Modulo(days, rosterCount)) + 1;
}

std::int64_t RaidLedger::GoldFor(std::int64_t damage, std::int64_t bossHp) const {
    if (damage <= 0 || bossHp <= 0 || _goldPerBossHp <= 0) {
        return 0;
    }
    // Both factors are below 2^63, so their product fits 126 bits and the quotient is the exact floor.
    __extension__ using Wide = unsigned __int128;
    const Wide exact = static_cast<Wide>(damage) * static_cast<Wide>(_goldPerBossHp) / static_cast<Wide>(bossHp);
    const std::int64_t gold = exact > static_cast<Wide>(std::numeric_limits<std::int64_t>::max())
                                  ? std::numeric_limits<std::int64_t>::max()
                                  : static_cast<std::int64_t>(exact);
    // Rounding down commutes with the cap: floor(min(r, cap) x g) is min(floor(r x g), floor(cap x g)).
    if (_goldMaxBossHp > 0) {
        return std::min(gold, Base::RoundDown(_goldMaxBossHp * static_cast<double>(_goldPerBossHp)));
    }
    return gold;
}

int RaidLedger::EntriesLeft(int day) const {
    return std::max(0, _dailyEntries - (day == _records.Day ? _records.Used : 0));
}

bool RaidLedger::TryUse(int day) {
    if (day != _records.Day) {
        _records.Day = day;
        _records.Used = 0;
    }
    if (_records.Used >= _dailyEntries) {
        return false;
    }
    ++_records.Used;
    return true;
}

bool RaidLedger::Record(std::int64_t damage) {
    _records.Last = std::max<std::int64_t>(0, damage);
    Base::AddTo(_records.Runs, 1);
    const bool newBest = _records.Last > _records.Best;
    _records.Best = std::max(_records.Best, _records.Last);
    return newBest;
}

} // namespace Noruk::Core
