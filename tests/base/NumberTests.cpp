#include "base/Calendar.h"
#include "base/Format.h"
#include "base/Math.h"
#include "base/Parse.h"

#include <gtest/gtest.h>

namespace Noruk::Base {

constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Least = std::numeric_limits<std::int64_t>::min();

TEST(Parse, TakesTheWholeTextOrNothing) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseInt64("-9223372036854775808"), Least);
    EXPECT_EQ(ParseDouble("-.5e1"), -5.0);
    EXPECT_EQ(ParseGroupedDouble("1,234.5"), 1234.5);
    EXPECT_EQ(ParseBool(" TRUE"), true);
    for (const auto* text : {"", "+", "+-1", "1x", "0x10", "nan", "-inf", "1e999", "1 2", ",1", "1.2,3"}) {
        EXPECT_FALSE(ParseGroupedDouble(text)) << text;
    }
    for (const auto* text : {"1.0", "1,000", "1e3", "2147483648"}) {
        EXPECT_FALSE(ParseInt(text)) << text;
    }
}

TEST(Format, RoundsHalfAwayFromZeroOnTheDecimalDigits) {
    const struct {
        FormatArgument number;
        std::string_view pattern, text;
    } cases[] = {
        {1.25, "0.#", "1.3"},
        {-1.25, "0.#", "-1.3"},
        {0.285 * 100, "0", "29"},
        {1.005, "0.00", "1.01"},
        {9.96, "0.#", "10"},
        {2.0, "0.##", "2"},
        {2, "0.00", "2.00"},
        {0.004, "0.###", "0.004"},
        {-0.04, "0.#", "0"},
        {999999.5, "N0", "1,000,000"},
        {1e18, "N0", "1,000,000,000,000,000,000"},
        {7, "00", "07"},
        {1.15F, "0.#", "1.2"},
        {0.1 + 0.2, "", "0.3"},
        {0.0, "", "0"},
        {Most, "N0", "9,223,372,036,854,775,807"},
        {Least, "", "-9223372036854775808"},
    };
    for (const auto& [number, pattern, text] : cases) {
        EXPECT_EQ(FormatNumber(number, pattern), text);
    }
}

TEST(Format, FillsPlaceholdersAndLeavesBrokenOnesStanding) {
    EXPECT_EQ(Format("{1} {0:N0} {{{0,6}}}", 1234, "{0}"), "{0} 1,234 {  1234}");
    EXPECT_EQ(Format("{2} {x} {0", 1), "{2} {x} {0");
}

TEST(Math, StopsAtTheEndsOfTheType) {
    EXPECT_EQ(SaturatingAdd(Most, 1), Most);
    EXPECT_EQ(SaturatingSubtract(Least, 1), Least);
    EXPECT_EQ(SaturatingMultiply(Most, -2), Least);
    EXPECT_EQ(SaturatingCast<int>(Most), std::numeric_limits<int>::max());
    EXPECT_EQ(SaturatingCast<std::int64_t>(0x1p63), Most);
    EXPECT_EQ(SaturatingCast<std::int64_t>(-HUGE_VAL), Least);
    EXPECT_EQ(SaturatingCast<int>(std::nan("")), 0);
}

TEST(Math, HasThreeRoundings) {
    EXPECT_EQ(RoundAway(-2.5), -3);
    EXPECT_EQ(RoundEven(2.5), 2);
    EXPECT_EQ(RoundDown(-2.1), -3);
    EXPECT_EQ(RoundToDecimals(1.3333333, 6), 1.333333);
}

TEST(Calendar, ConvertsBothWaysAndClampsAbsurdTimes) {
    const DateTime leapDay{2024, 2, 29, 23, 59, 58};
    EXPECT_EQ(UnixSeconds(leapDay), 1'709'251'198);
    EXPECT_EQ(UtcTime(1'709'251'198), leapDay);
    EXPECT_EQ(UtcTime(-1).DayNumber(), 19691231);
    EXPECT_EQ(LocalTime(Most).Year, 9999);
    EXPECT_EQ(LocalTime(Least).Year, 1);
    EXPECT_FALSE(IsValidDate(2023, 2, 29));
}

} // namespace Noruk::Base
