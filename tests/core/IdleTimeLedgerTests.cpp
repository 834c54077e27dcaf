#include "core/IdleTimeLedger.h"

#include <gmock/gmock.h>

#include <limits>

namespace Noruk::Core {

namespace {

constexpr std::int64_t Then = 1000000;

/// Starts at uptime 50, when the PC says that an hour has passed since `Then`; at most two hours are granted.
IdleTimeLedger Start(const SavedIdleTime& saved) {
    return {saved, 7200, Then + 3600, 50};
}

} // namespace

TEST(IdleTimeLedger, ThePcClockIsBelievedOnceAndNeverWhileInDebt) {
    const std::pair<SavedIdleTime, double> cases[] = {
        {{}, 0},
        {{.PcSeconds = Then}, 3600},
        {{.PcSeconds = 1}, 7200},
        {{.PcSeconds = Then + 9999}, 0},
        {{.ServerSeconds = Then}, 0},
        {{.PcSeconds = Then, .DebtSeconds = 10}, 0},
        {{.PcSeconds = Then, .UnverifiedGrantedSeconds = -5, .DebtSeconds = std::numeric_limits<double>::infinity()},
         3600},
    };
    for (const auto& [saved, granted] : cases) {
        IdleTimeLedger ledger = Start(saved);
        EXPECT_EQ(ledger.Pending(), saved.PcSeconds + saved.ServerSeconds > 0);
        EXPECT_EQ(ledger.SettleWithPcClock(), granted);
        EXPECT_EQ(ledger.SettleWithPcClock(), 0);
        EXPECT_EQ(ledger.UnverifiedGrantedSeconds(), granted);
    }
}

TEST(IdleTimeLedger, TheServerClockGrantsWhatIsUnaccountedAndBillsWhatWasOverclaimed) {
    const struct {
        std::string_view name;
        SavedIdleTime saved;
        double serverElapsed, granted, debt;
    } cases[] = {
        {"first run", {}, 5000, 0, 0},
        {"no anchor yet", {Then, 0}, 5000, 4900, 0},
        {"plain absence", {Then, Then}, 5000, 4900, 0},
        {"long absence", {Then, Then}, 50000, 7200, 0},
        {"debt goes first", {Then, Then, 0, 0, 1000}, 5000, 3900, 0},
        {"only since the last unverified run", {Then, Then, 500, 0}, 5000, 3600, 0},
        {"clock set forward", {Then, Then, 0, 3000}, 1200, 0, 1900},
        {"within tolerance", {Then, Then, 0, 3000}, 2980, 0, 0},
        {"just beyond it", {Then, Then, 0, 3000}, 2979, 0, 121},
        {"play is never owed", {Then, Then, 9000, 300}, 1200, 0, 300},
        {"server went back", {Then, Then, 0, 3000, 7}, -1, 0, 7},
    };
    for (const auto& [name, saved, serverElapsed, granted, debt] : cases) {
        SCOPED_TRACE(name);
        IdleTimeLedger ledger = Start(saved);
        EXPECT_EQ(ledger.SyncServer(Then + serverElapsed, 150), granted);
        EXPECT_EQ(ledger.DebtSeconds(), debt);
        EXPECT_TRUE(ledger.HasServerTime() && !ledger.Pending());
        EXPECT_EQ(ledger.UnverifiedLiveSeconds(999) + ledger.UnverifiedGrantedSeconds(), 0);
    }
}

TEST(IdleTimeLedger, ALateServerTimeGrantsNothingMoreButStillBills) {
    for (const int serverElapsed : {9000, 3300}) {
        IdleTimeLedger ledger = Start({Then, Then});
        ledger.SettleWithPcClock();
        EXPECT_EQ(ledger.SyncServer(Then + serverElapsed, 50), 0);
        EXPECT_EQ(ledger.Elapse(-5), 0);
        EXPECT_EQ(ledger.Elapse(301), serverElapsed == 9000 ? 301 : 1);
    }
}

TEST(IdleTimeLedger, KeepsServerTimeByUptime) {
    IdleTimeLedger ledger = Start({Then, 900, 20});
    EXPECT_EQ(ledger.LastSeenServerSeconds(60), 900);
    EXPECT_EQ(ledger.UnverifiedLiveSeconds(60), 30);
    ledger.SyncServer(1000.5, 60);
    EXPECT_EQ(ledger.LastSeenServerSeconds(150), 1090);
}

} // namespace Noruk::Core
