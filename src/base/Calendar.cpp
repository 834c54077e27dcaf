#include "base/Calendar.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace Noruk::Base {

namespace {

namespace chrono = std::chrono;

constexpr std::int64_t FirstSecond = -62'135'596'800; // 0001-01-01 00:00:00
constexpr std::int64_t LastSecond = 253'402'300'799;  // 9999-12-31 23:59:59

/// How far the machine's zone is ahead of UTC.
std::int64_t ZoneOffset(std::int64_t unixSeconds) {
    constexpr std::int64_t Year3000 = 32'503'680'000; // Windows knows zones only from 1970 to 3000.
    const std::time_t time = std::clamp(unixSeconds, SecondsPerDay, Year3000);
    std::tm local{};
#ifdef _WIN32
    const bool known = localtime_s(&local, &time) == 0;
#else
    const bool known = localtime_r(&time, &local) != nullptr;
#endif
    const DateTime shown{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                         local.tm_hour,        local.tm_min,     local.tm_sec};
    return known ? UnixSeconds(shown) - time : 0;
}

} // namespace

DateTime UtcTime(std::int64_t unixSeconds) {
    const chrono::sys_seconds time{chrono::seconds(std::clamp(unixSeconds, FirstSecond, LastSecond))};
    const auto midnight = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss clock(time - midnight);
    return {.Year = static_cast<int>(date.year()),
            .Month = static_cast<int>(static_cast<unsigned>(date.month())),
            .Day = static_cast<int>(static_cast<unsigned>(date.day())),
            .Hour = static_cast<int>(clock.hours().count()),
            .Minute = static_cast<int>(clock.minutes().count()),
            .Second = static_cast<int>(clock.seconds().count())};
}

DateTime LocalTime(std::int64_t unixSeconds) {
    return UtcTime(std::clamp(unixSeconds, FirstSecond, LastSecond) + ZoneOffset(unixSeconds));
}

std::int64_t UnixSeconds(const DateTime& utc) {
    const chrono::sys_days midnight = chrono::year(utc.Year) / utc.Month / utc.Day;
    const auto time = midnight + chrono::hours(utc.Hour) + chrono::minutes(utc.Minute) + chrono::seconds(utc.Second);
    return time.time_since_epoch().count();
}

bool IsValidDate(int year, int month, int day) {
    const bool inRange = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
    return inRange && (chrono::year(year) / month / day).ok();
}

std::int64_t SystemUnixSeconds() {
    return chrono::floor<chrono::seconds>(chrono::system_clock::now()).time_since_epoch().count();
}

} // namespace Noruk::Base
