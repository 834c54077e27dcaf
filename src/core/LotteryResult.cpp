#include "core/LotteryResult.h"

#include "core/L.h"
#include "core/LotteryRules.h"

#include <algorithm>

namespace Noruk::Core {

LotteryResult::LotteryResult(std::int64_t hour, int winningNumber, int matched, std::int64_t prize)
    : Hour(hour),
      WinningNumber(winningNumber),
      Matched(std::max(0, matched)),
      Prize(std::max<std::int64_t>(0, prize)) {}

std::string LotteryResult::Describe() const {
    return L::F("{0} 당첨 {1}번  ", LotteryRules::HourLabel(Hour), WinningNumber) +
           (Won() ? L::F("{0}장 당첨! {1}골드", Base::Grouped(Matched), Base::Grouped(Prize)) : L::T("꽝"));
}

} // namespace Noruk::Core
