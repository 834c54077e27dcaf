#include "core/LotterySnapshot.h"

#include "base/Math.h"
#include "base/Text.h"
#include "core/L.h"

namespace Noruk::Core {

LotterySnapshot LotterySnapshot::Status(std::string text) {
    return {.StatusText = std::move(text)};
}

std::array<int, LotteryRules::NumberCount + 1> LotterySnapshot::Counts() const {
    std::array<int, LotteryRules::NumberCount + 1> counts{};
    for (const int number : Numbers) {
        if (number >= 1 && number <= LotteryRules::NumberCount) {
            ++counts[number];
        }
    }
    return counts;
}

std::string LotterySnapshot::TicketLine(const LotteryRules& rules) const {
    if (Numbers.empty()) {
        return L::T("구매한 번호 없음");
    }
    const auto counts = Counts();
    std::vector<std::string> picks;
    for (int number = 1; number <= LotteryRules::NumberCount; ++number) {
        if (counts[number] > 0) {
            picks.push_back(Base::Format(counts[number] == 1 ? "{0}" : "{0} ×{1}", number, counts[number]));
        }
    }
    const std::int64_t paid = Base::SaturatingMultiply(rules.Price(), TicketCount());
    return L::F("내 번호 {0} ({1}장, {2}골드)", Base::Join(picks, ", "), TicketCount(), Base::Grouped(paid));
}

std::string LotterySnapshot::RecentLine() const {
    if (Recent.empty()) {
        return {};
    }
    std::vector<std::string> draws;
    draws.reserve(Recent.size());
    for (const LotteryDraw& draw : Recent) {
        draws.push_back(Base::Format(L::Tc("draw", "{0} {1}"), LotteryRules::HourLabel(draw.Hour), draw.WinningNumber));
    }
    return L::T("지난 당첨 번호  ") + Base::Join(draws, ", ");
}

} // namespace Noruk::Core
