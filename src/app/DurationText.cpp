#include "app/DurationText.h"

#include "base/Calendar.h"
#include "base/Math.h"
#include "core/L.h"

namespace Noruk::Game {

std::string DurationText(double seconds) {
    constexpr int SecondsPerMinute = 60;
    const std::int64_t whole = Base::RoundUp(seconds);
    if (whole < SecondsPerMinute) {
        return L::F("{0}초", whole);
    }
    const std::int64_t hours = whole / Base::SecondsPerHour;
    const std::int64_t minutes = whole % Base::SecondsPerHour / SecondsPerMinute;
    if (hours == 0) {
        return L::F("{0}분", minutes);
    }
    return minutes == 0 ? L::F("{0}시간", hours) : L::F("{0}시간", hours) + " " + L::F("{0}분", minutes);
}

} // namespace Noruk::Game
