#include "core/OfflineProgress.h"
#include "core/UpgradeCost.h"
#include "core/UpgradeTracks.h"
#include "core/WeaponBoxShop.h"

#include <gmock/gmock.h>

#include <limits>

namespace Noruk::Core {

namespace {

/// How many levels a track sells to someone who can pay for a hundred.
int LevelsSold(const UpgradeTrack& track) {
    int level = 0;
    std::int64_t spent = 0;
    while (track.TryUpgrade(level, 100 - spent, spent)) {
    }
    return level;
}

} // namespace

TEST(UpgradeCost, RoundsTiesToEvenAndSaturates) {
    EXPECT_EQ(UpgradeCost::At(100, 1.5, 3), 338);
    EXPECT_EQ(UpgradeCost::At(10, 1.25, 1), 12);
    EXPECT_EQ(UpgradeCost::At(100, 1.5, -3), 100);
    EXPECT_EQ(UpgradeCost::At(100, 1.5, 99999), std::numeric_limits<std::int64_t>::max());

    std::int64_t spent = 7;
    EXPECT_TRUE(UpgradeCost::TryPay(0, 0, spent));
    EXPECT_FALSE(UpgradeCost::TryPay(-1, 10, spent));
    EXPECT_EQ(spent, 7);
}

TEST(UpgradeTrack, ALevelIsBoughtAtItsPriceOrNotAtAll) {
    const AttackUpgrade track(0.1, 100, 2);
    int level = 1;
    std::int64_t spent = 5;
    EXPECT_FALSE(track.TryUpgrade(level, 199, spent));
    EXPECT_TRUE(track.TryUpgrade(level, 200, spent));
    EXPECT_EQ(std::tie(level, spent), std::tuple(2, 205));
}

TEST(UpgradeTrack, SellsUpToItsCapEvenWhenThatIsFinerThanSixDecimals) {
    EXPECT_EQ(LevelsSold(IdleUpgrade(10, 1, 3, 1, 1)), 7);
    EXPECT_EQ(LevelsSold(IdleUpgrade(10, 1, 2.6666666, 1, 1)), 8);
    EXPECT_EQ(LevelsSold(DropUpgrade(0.1, 2, 1, 1)), 10);
    EXPECT_EQ(LevelsSold(DropUpgrade(0.1, 1.3333333, 1, 1)), 4);
    EXPECT_EQ(LevelsSold(CritUpgrade(0.1, 0.3, 2, 1, 1)), 3);
    EXPECT_EQ(LevelsSold(CritUpgrade(0.1, 0.3333333, 2, 1, 1)), 4);
    EXPECT_EQ(LevelsSold(MoveUpgrade(20, 12, 1, 1)), 8);
    EXPECT_EQ(LevelsSold(AttackUpgrade(0.1, 1, 1)), 100);
}

TEST(UpgradeTrack, OneThatIsSwitchedOffSellsNothing) {
    EXPECT_EQ(LevelsSold(IdleUpgrade(0, 1, 3, 1, 1)), 0);
    EXPECT_EQ(LevelsSold(IdleUpgrade(10, 0, 3, 1, 1)), 0);
    EXPECT_EQ(LevelsSold(DropUpgrade(0, 2, 1, 1)), 0);
    EXPECT_EQ(LevelsSold(CritUpgrade(0, 0.3, 2, 1, 1)), 0);
    EXPECT_EQ(LevelsSold(MoveUpgrade(3, 5, 1, 1)), 0);
    EXPECT_EQ(LevelsSold(AttackUpgrade(0, 1, 1)), 0);
}

TEST(UpgradeTrack, EffectsAreExactDecimals) {
    EXPECT_EQ(IdleUpgrade(10, 1, 3, 1, 1).StacksPerSecond(-2), 0.1);
    EXPECT_EQ(IdleUpgrade(0, 1, 3, 1, 1).StacksPerSecond(0), 0);
    EXPECT_EQ(DropUpgrade(0.1, 2, 1, 1).Multiplier(7), 1.7);
    EXPECT_EQ(DropUpgrade(0.1, 2, 1, 1).Chance(0.6, 10), 1);
    EXPECT_EQ(AttackUpgrade(0.1, 1, 1).Multiplier(7), 1.7);
    EXPECT_EQ(CritUpgrade(0.1, 0.5, 2, 1, 1).Bonus(3), 0.3);
    EXPECT_EQ(CritUpgrade(0.01, 0.07, 2, 1, 1).MaxLevel(), 7);
    EXPECT_EQ(MoveUpgrade(20, 12, 1, 1).Steps(3), 17);
    EXPECT_EQ(MoveUpgrade(20, 12, 1, 1).Steps(50), 12);
}

TEST(WeaponBoxShop, SellsOneBoxAtItsPrice) {
    int boxes = 0;
    std::int64_t spent = 0;
    EXPECT_FALSE(WeaponBoxShop(500).TryBuy(boxes, 499, spent));
    EXPECT_FALSE(WeaponBoxShop(0).TryBuy(boxes, 499, spent));
    EXPECT_TRUE(WeaponBoxShop(500).TryBuy(boxes, 500, spent));
    EXPECT_EQ(std::tie(boxes, spent), std::tuple(1, 500));
}

TEST(OfflineProgress, CountsWholePressesUpToTheCap) {
    EXPECT_EQ(OfflineProgress::Stacks(7200, 0.5, 1), 1800);
    EXPECT_EQ(OfflineProgress::Stacks(103, 0.25, 8), 25);
    EXPECT_EQ(OfflineProgress::Stacks(-100, 1, 8), 0);
}

} // namespace Noruk::Core
