#include "base/Calendar.h"
#include "core/ErrorOf.h"
#include "core/LotterySnapshot.h"
#include "core/MailItem.h"
#include "support/LocalZone.h"

#include <gmock/gmock.h>

#include <limits>

namespace Noruk::Core {

TEST(LotteryRules, ReadsItsTwoBalanceKeys) {
    const auto parse = [](const std::string& rows) { return LotteryRules::Parse("key,value\n" + rows); };
    EXPECT_EQ(parse("lotteryPrice, +500 \nlotteryMultiplier,9").Prize(), 4500);
    EXPECT_FALSE(parse("lotteryPrice,0\nlotteryMultiplier,5").Enabled());

    EXPECT_ERROR(parse("lotteryPrice,1"), "key: 밸런스 표에 키가 없다: lotteryMultiplier");
    EXPECT_ERROR(parse("lotteryPrice,12.5"), "format: 밸런스 값이 정수가 아니다: lotteryPrice = '12.5'");
    EXPECT_ERROR(parse("lotteryPrice,1\nlotteryMultiplier,4294967297"),
                 "format: 밸런스 값이 정수가 아니다: lotteryMultiplier = '4294967297'");
    EXPECT_ERROR(parse("lotteryPrice,-1\nlotteryMultiplier,-1"), "range: price");
}

TEST(LotteryRules, ClosesForTheFirstMinuteAndCountsDownTheRest) {
    const std::pair<int, std::string_view> cases[] = {
        {0, "추첨 중"},         {59, "추첨 중"},        {60, "추첨까지 59분"},
        {3539, "추첨까지 2분"}, {3540, "추첨까지 1분"}, {3599, "추첨까지 1분"},
    };
    for (const auto& [second, text] : cases) {
        EXPECT_EQ(LotteryRules::CountdownText(7200 + second), text) << second;
        EXPECT_EQ(LotteryRules::IsSaleOpen(7200 + second), second >= 60);
        EXPECT_EQ(LotteryRules::HourOf(7200 + second), 2);
    }
}

TEST(LotteryRules, LabelsAnyHourByTheLocalClock) {
    constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(LotteryRules::HourLabel(490013), std::to_string(Base::LocalTime(1764046800).Hour) + "시");
    EXPECT_THAT(LotteryRules::HourLabel(Largest),
                testing::StartsWith(std::to_string(Base::LocalTime(Largest).Hour) + "시"));
}

TEST(LotteryRules, LabelsHoursWithTheMinutesOfTheirZone) {
    constexpr std::int64_t Hour = 490013; // 2025-11-25 05:00 UTC
    const struct {
        const char* zone;
        std::string_view label;
    } cases[] = {
        {"UTC0", "5시"},           {"KST-9", "14시"},       {"IST-5:30", "10시 30분"},
        {"NPT-5:45", "10시 45분"}, {"NST3:30", "1시 30분"},
    };
    for (const auto& [zone, label] : cases) {
        const Testing::LocalZone local(zone);
        EXPECT_EQ(LotteryRules::HourLabel(Hour), label) << zone;
    }
}

TEST(LotterySnapshot, DescribesTicketsAndDraws) {
    const std::string five = LotteryRules::HourLabel(5);
    const LotterySnapshot snapshot{.Numbers = {7, 3, 12, 3, 0}, .Recent = {{5, 2}, {4, 10}}};
    EXPECT_EQ(snapshot.TicketLine({500, 9}), "내 번호 3 ×2, 7 (5장, 2,500골드)");
    EXPECT_EQ(snapshot.RecentLine(), "지난 당첨 번호  " + five + " 2, " + LotteryRules::HourLabel(4) + " 10");
    EXPECT_EQ(LotterySnapshot::Status("…").TicketLine({}), "구매한 번호 없음");
    EXPECT_EQ(LotterySnapshot::Status("…").RecentLine(), "");

    EXPECT_EQ(LotteryResult(5, 7, 2, 1500000).Describe(), five + " 당첨 7번  2장 당첨! 1,500,000골드");
    EXPECT_EQ(LotteryResult(5, 7, 1200, 3).Describe(), five + " 당첨 7번  1,200장 당첨! 3골드");
    EXPECT_EQ(LotteryResult(5, 7, 0, 0).Describe(), five + " 당첨 7번  꽝");
    EXPECT_EQ(LotteryResult(5, 7, -1, -1), LotteryResult(5, 7, 0, 0));
}

TEST(MailReward, DescribesWhateverTheServerSends) {
    const auto nameOf = [](const MailReward& reward) { return reward.Id == "sword" ? "검" : ""; };
    const struct {
        std::string_view type;
        std::string id;
        std::int64_t count;
        std::string_view line;
    } cases[] = {
        {"gold", "", 1234, "골드 +1,234"},       {"box", "", -3, "무기 상자 +0"},   {"weapon", "sword", 1, "검"},
        {"weapon", "axe", 3, "axe ×3"},          {"pet", "Dog", 2, "Dog 펫 ×2"},    {"egg", "bat", 1, "bat 알 +1"},
        {" PET_TICKET ", "", 2, "펫 뽑기권 +2"}, {"Ticket", "", 1, "펫 뽑기권 +1"}, {"coins", "", 1, "알 수 없는 보상"},
    };
    for (const auto& [type, id, count, line] : cases) {
        EXPECT_EQ(MailReward::Parse(type, id, count).Describe(nameOf), line);
    }
}

TEST(MailItem, ShowsItsRewardsAndTimeLeft) {
    const MailItem bare("m", "", "", 0, {});
    EXPECT_EQ(bare.Title, "우편");
    EXPECT_EQ(bare.RewardLine(), "보상 없음");
    EXPECT_EQ(bare.RemainingText(5), "기한 없음");

    const MailItem mail("m", "t", "", 1000000, {{MailRewardKind::Gold, "", 1}, {MailRewardKind::Weapon, "axe", 1}});
    EXPECT_EQ(mail.RewardLine(), "골드 +1, axe");
    const std::pair<int, std::string_view> cases[] = {
        {86400, "D-1"},      {86399, "23시간 남음"}, {3600, "1시간 남음"},
        {3599, "59분 남음"}, {1, "1분 남음"},        {0, "기한 지남"},
    };
    for (const auto& [left, text] : cases) {
        EXPECT_EQ(mail.RemainingText(mail.UntilSeconds - left), text);
    }
}

TEST(MailItem, KnowsTheNextSecondAtWhichItsTimeLeftReadsOtherwise) {
    constexpr std::int64_t Never = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(MailItem("m", "", "", 0, {}).RemainingTextChangesAt(5), Never);

    const MailItem mail("m", "t", "", 1000000, {});
    std::int64_t change = Never;
    for (std::int64_t now = mail.UntilSeconds + 5; now > mail.UntilSeconds - 2 * Base::SecondsPerDay - 5; --now) {
        if (mail.RemainingText(now) != mail.RemainingText(now + 1)) {
            change = now + 1;
        }
        ASSERT_EQ(mail.RemainingTextChangesAt(now), change) << mail.UntilSeconds - now << " s left";
        ASSERT_EQ(mail.IsExpired(now), now >= mail.UntilSeconds);
    }
}

} // namespace Noruk::Core
