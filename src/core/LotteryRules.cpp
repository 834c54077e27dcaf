#include "core/LotteryRules.h"

#include "base/Calendar.h"
#include "base/Math.h"
#include "core/BalanceTable.h"
#include "core/CheckRange.h"
#include "core/L.h"

namespace Noruk::Core {

LotteryRules::LotteryRules(std::int64_t price, int multiplier) : _price(price), _multiplier(multiplier) {
    CheckRange(price >= 0, "price");
    CheckRange(multiplier >= 0, "multiplier");
}

LotteryRules LotteryRules::Parse(std::string_view balanceCsv) {
    const BalanceTable table(balanceCsv, "밸런스 표에 키가 없다: ");
    const std::int64_t price = table.Int64("lotteryPrice");
    return {price, table.Int("lotteryMultiplier")};
}

std::string LotteryRules::HourLabel(std::int64_t hour) {
    // Some zones are a half or a quarter of an hour off UTC, so an hour may start at a local :30 or :45.
    const Base::DateTime local = Base::LocalTime(Base::SaturatingMultiply(hour, SecondsPerHour));
    if (local.Minute == 0) {
        return L::F("{0}시", local.Hour);
    }
    return L::F("{0}시 {1}분", local.Hour, (local.Minute < 10 ? "0" : "") + std::to_string(local.Minute));
}

std::string LotteryRules::CountdownText(std::int64_t unixSeconds) {
    if (!IsSaleOpen(unixSeconds)) {
        return L::T("추첨 중");
    }
    const std::int64_t secondsLeft = SecondsPerHour - unixSeconds % SecondsPerHour;
    return L::F("추첨까지 {0}분", (secondsLeft + 59) / 60);
}

std::int64_t LotteryRules::Prize() const {
    return Base::SaturatingMultiply(_price, _multiplier);
}

} // namespace Noruk::Core
