#include "backend/Frontier.h"
#include "base/Calendar.h"
#include "base/Errors.h"
#include "support/ShippedTable.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace Noruk::Testing {
namespace {

constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Year = 365 * Base::SecondsPerDay;

TEST(Frontier, GoesOnBeyondItsTable) {
    const auto frontier = Backend::Frontier::Parse(ShippedTable("Frontier"));
    EXPECT_EQ(frontier.StageAt(-5), 0);
    EXPECT_EQ(frontier.StageAt(0), 0);
    EXPECT_GT(frontier.StageAt(Year), frontier.StageAt(Year / 2));
    EXPECT_GT(frontier.StageAt(2 * Year), frontier.StageAt(Year));
    EXPECT_LT(frontier.StageAt(2 * Year), 3 * frontier.StageAt(Year)) << "at the pace of its last month";
    EXPECT_GT(frontier.StageAt(Largest), frontier.StageAt(2 * Year)) << "and does not overflow";

    const std::int64_t last = frontier.LastStage();
    EXPECT_EQ(frontier.RaidAt(-1), frontier.RaidAt(0));
    EXPECT_GT(frontier.RaidAt(2 * last + 1), 3 * frontier.RaidAt(last)) << "as the boss's health, four times";
    EXPECT_EQ(frontier.RaidAt(Largest), Largest);

    EXPECT_EQ(frontier.DealtBy(-5), frontier.DealtBy(0));
    EXPECT_GT(frontier.DealtBy(2 * Year), frontier.DealtBy(Year));
    EXPECT_EQ(frontier.DealtBy(Largest), Largest);
}

TEST(Frontier, ReadsItsTableAndRefusesRowsThatDoNotFollow) {
    constexpr std::int64_t Month = Backend::Frontier::PaceSeconds;
    const auto parse = [](const std::string& rows) {
        return Backend::Frontier::Parse("stage,since,raid,dealt\n" + rows);
    };
    const std::string end = "2," + std::to_string(Month) + ",30,9\n";
    const auto frontier = parse("0,0,10,1\n1,60,20,4\n" + end);
    EXPECT_EQ(frontier.StageAt(Month + Month * 3 / 4), 3);
    EXPECT_EQ(frontier.DealtBy(59), 1);
    EXPECT_EQ(frontier.DealtBy(60), 4);
    for (const std::string& rows :
         {"0,5,10,1\n1,60,20,4\n" + end, "0,0,10,1\n2,60,20,4\n" + end, "0,0,10,1\n1,60,5,4\n" + end,
          "0,0,10,5\n1,60,20,4\n" + end, "0,0,10,1\n1,60,x,4\n" + end, "0,0,10\n1,60,20\n" + end,
          std::string("0,0,10,1\n1,60,20,4\n"), std::string()}) {
        EXPECT_THROW(parse(rows), Base::FormatError) << rows;
    }
}

} // namespace
} // namespace Noruk::Testing
