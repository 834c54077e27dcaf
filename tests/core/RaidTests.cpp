#include "base/Calendar.h"
#include "core/ErrorOf.h"
#include "core/Raid.h"
#include "core/RaidLedger.h"
#include "core/RaidRankRewards.h"
#include "support/LocalZone.h"

#include <gmock/gmock.h>

#include <limits>

namespace Noruk::Core {

TEST(Raid, GivesEveryJobItsTurnHoweverLongAFrameIs) {
    Raid raid({"a", "b", "c"}, 20);
    raid.Record(1);
    ASSERT_TRUE(raid.Start());
    raid.Record(10);
    raid.Record(-5);
    EXPECT_EQ(raid.Tick(10), RaidTick::None);
    EXPECT_FALSE(raid.Start());

    EXPECT_EQ(raid.Tick(25), RaidTick::JobChanged);
    EXPECT_EQ(raid.JobTimeLeft(), 5);
    EXPECT_EQ(raid.TimeLeft(), 25);
    raid.Record(200);
    EXPECT_EQ(raid.Tick(100), RaidTick::JobChanged);
    EXPECT_EQ(raid.CurrentJob(), "c");
    EXPECT_EQ(raid.Progress(), 1);
    EXPECT_EQ(raid.Tick(0), RaidTick::None);
    EXPECT_EQ(raid.Tick(0.01), RaidTick::Finished);
    EXPECT_EQ(raid.Tick(1), RaidTick::None);

    raid.Record(1);
    EXPECT_EQ(raid.Elapsed(), 60);
    EXPECT_EQ(raid.TotalDamage(), 210);
    EXPECT_EQ(raid.Attacks(), 3);
    EXPECT_THAT((std::array{raid.DamageOf(-1), raid.DamageOf(0), raid.DamageOf(1), raid.DamageOf(3)}),
                testing::ElementsAre(0, 10, 200, 0));

    ASSERT_TRUE(raid.Start());
    EXPECT_EQ(raid.TotalDamage() + raid.DamageOf(1) + raid.JobIndex(), 0);
    raid.Abort();
    EXPECT_EQ(raid.Tick(100), RaidTick::None);
}

TEST(Raid, NeedsJobsAndTime) {
    EXPECT_FALSE(Raid({"a"}, 0).Start());
    EXPECT_ERROR(Raid({}, 20), "argument: 직업이 하나도 없다");
}

TEST(RaidLedger, CountsEntriesByDayAndKeepsTheBest) {
    RaidLedger ledger(2, 100, 3, {.Day = 20260101, .Used = 1, .Best = 50, .Runs = -4});
    EXPECT_TRUE(ledger.TryUse(20260101));
    EXPECT_FALSE(ledger.TryUse(20260101));
    EXPECT_EQ(ledger.EntriesLeft(20260102), 2);
    EXPECT_EQ(ledger.EntriesLeft(20260101), 0);
    EXPECT_TRUE(ledger.TryUse(20260102));
    EXPECT_EQ(ledger.EntriesLeft(20260102), 1);

    EXPECT_FALSE(ledger.Record(50));
    EXPECT_TRUE(ledger.Record(51));
    EXPECT_FALSE(ledger.Record(-1));
    EXPECT_EQ(std::tuple(ledger.Best(), ledger.Last(), ledger.Runs()), std::tuple(51, 0, 3));
}

TEST(RaidLedger, PaysForBossHealthsUpToTheCapExactlyInWholeGold) {
    constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();
    const struct {
        std::int64_t goldPerBossHp;
        double cap;
        std::int64_t damage, bossHp, gold;
    } cases[] = {
        {100, 3, 2509, 1000, 250},
        {100, 3, 1000, 100, 300},
        {100, 0, 1000, 100, 1000},
        {100, 0, 1000, 0, 0},
        {100, 0, -5, 100, 0},
        {0, 3, 1000, 100, 0},
        {100, 0, 29, 100, 29},
        {100, 3, 57, 100, 57},
        {7, 0, 1, 3, 2},
        {100, 2.5, 1000, 100, 250},
        {1'000'000'007, 0, 999'999'999'999, 1'000'000'000'000, 1'000'000'006},
        {100, 0, Most, Most, 100},
        {100, 0, Most, 3, Most},
        {Most, 0, Most - 1, Most, Most - 1},
        {100, 3, Most, 1, 300},
    };
    for (const auto& [goldPerBossHp, cap, damage, bossHp, gold] : cases) {
        EXPECT_EQ(RaidLedger(3, goldPerBossHp, cap).GoldFor(damage, bossHp), gold)
            << damage << " on " << bossHp << " at " << goldPerBossHp << " capped at " << cap;
    }
}

TEST(RaidLedger, TheBossChangesDailyForAnyDayNumber) {
    const std::pair<int, int> cases[] = {{20260101, 1}, {20260102, 2}, {20251231, 5},
                                         {20260231, 4}, {20260301, 5}, {20260000, 1}};
    for (const auto& [day, stage] : cases) {
        EXPECT_EQ(RaidLedger::BossStage(day, 5), stage) << day;
    }
    EXPECT_EQ(RaidLedger::BossStage(-7, 5), RaidLedger::BossStage(10101, 5));
    EXPECT_EQ(RaidLedger::BossStage(20260102, 0), 1);
}

TEST(RaidLedger, TimesBeyondTheCalendarStopAtItsEnds) {
    EXPECT_EQ(RaidLedger::DayOf(-Base::SecondsPerDay * 9), RaidLedger::DayOf(0));
    EXPECT_EQ(RaidLedger::DayOf(std::numeric_limits<std::int64_t>::max()) / 100, 999912);
}

TEST(RaidLedger, ADayEndsAtTheNextLocalMidnight) {
    constexpr std::int64_t At = 1'764'046'800; // 2025-11-25 05:00 UTC
    constexpr std::int64_t Hour = Base::SecondsPerHour;
    const struct {
        const char* zone;
        std::int64_t from, ends;
    } cases[] = {
        {"UTC0", At, At + 19 * Hour},
        {"UTC0", At + 19 * Hour, At + 43 * Hour}, // a day begun this second
        {"KST-9", At, At + 10 * Hour},
        {"NST3:30", At, At + 22 * Hour + Hour / 2},
    };
    for (const auto& [zone, from, ends] : cases) {
        const Testing::LocalZone local(zone);
        EXPECT_EQ(RaidLedger::DayEndOf(from), ends) << zone << " " << from;
    }
}

TEST(RaidRankRewards, PaysByTheFirstTierThatHoldsTheRank) {
    const auto rewards = RaidRankRewards::Parse("1:10; 2 - 3 : 5 ;;3-10:0;");
    const std::pair<int, int> cases[] = {{0, 0}, {1, 10}, {2, 5}, {3, 5}, {7, 0}, {11, 0}};
    for (const auto& [rank, tickets] : cases) {
        EXPECT_EQ(rewards.TicketsFor(rank), tickets) << rank;
    }
    EXPECT_EQ(rewards.MaxRank(), 3);
    EXPECT_EQ(rewards.Describe(), "1위 10장, 2~3위 5장, 3~10위 0장");
    EXPECT_FALSE(RaidRankRewards::Parse(";;").Any());
}

} // namespace Noruk::Core
