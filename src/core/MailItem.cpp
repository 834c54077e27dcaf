#include "core/MailItem.h"

#include "base/Calendar.h"
#include "base/Math.h"
#include "base/Text.h"
#include "core/L.h"

#include <algorithm>
#include <limits>

namespace Noruk::Core {

MailItem::MailItem(std::string id, std::string title, std::string body, std::int64_t untilSeconds,
                   std::vector<MailReward> rewards)
    : Id(std::move(id)),
      Title(title.empty() ? L::T("우편") : std::move(title)),
      Body(std::move(body)),
      UntilSeconds(untilSeconds),
      Rewards(std::move(rewards)) {}

std::string MailItem::RewardLine(const MailReward::NameSource& nameOf) const {
    if (Rewards.empty()) {
        return L::T("보상 없음");
    }
    std::vector<std::string> lines;
    lines.reserve(Rewards.size());
    for (const MailReward& reward : Rewards) {
        lines.push_back(reward.Describe(nameOf));
    }
    return Base::Join(lines, ", ");
}

std::string MailItem::RemainingText(std::int64_t nowSeconds) const {
    if (UntilSeconds < 1) {
        return L::T("기한 없음");
    }
    const std::int64_t left = Base::SaturatingSubtract(UntilSeconds, nowSeconds);
    if (left < 1) {
        return L::T("기한 지남");
    }
    if (left >= Base::SecondsPerDay) {
        return Base::Format("D-{0}", left / Base::SecondsPerDay);
    }
    if (left >= Base::SecondsPerHour) {
        return L::F("{0}시간 남음", left / Base::SecondsPerHour);
    }
    return L::F("{0}분 남음", std::max<std::int64_t>(1, left / 60));
}

std::int64_t MailItem::RemainingTextChangesAt(std::int64_t nowSeconds) const {
    const std::int64_t left = Base::SaturatingSubtract(UntilSeconds, nowSeconds);
    if (UntilSeconds < 1 || left < 1) {
        return std::numeric_limits<std::int64_t>::max();
    }
    // The text counts whole days, hours or minutes left, and reads "1분" through the last two minutes.
    const std::int64_t unit = left >= Base::SecondsPerDay    ? Base::SecondsPerDay
                              : left >= Base::SecondsPerHour ? Base::SecondsPerHour
                                                             : 60;
    const std::int64_t fewestShownAlike = left < 2 * 60 ? 1 : left / unit * unit;
    return UntilSeconds - fewestShownAlike + 1;
}

} // namespace Noruk::Core
