#include "services/ChatLine.h"

#include "base/Calendar.h"
#include "core/L.h"

namespace Noruk::Game {

std::string ChatLine::TimeText(std::int64_t nowSeconds) const {
    const Base::DateTime time = Base::LocalTime(Time);
    const bool today = time.DayNumber() == Base::LocalTime(nowSeconds).DayNumber();
    return Base::Format(today ? "{0:00}:{1:00}" : "{2}/{3} {0:00}:{1:00}", time.Hour, time.Minute, time.Month,
                        time.Day);
}

std::string ChatLine::Display() const {
    return IsSystem ? L::F("[축하] {0} 님이 {1}", Name, Text) : Text;
}

} // namespace Noruk::Game
