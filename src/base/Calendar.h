#pragma once

#include <cstdint>

namespace Noruk::Base {

/// A date and a time of day on the Gregorian calendar, in no particular zone.
struct DateTime {
    int Year = 1970;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    /// The date as the number yyyymmdd.
    [[nodiscard]] int DayNumber() const { return Year * 10000 + Month * 100 + Day; }

    bool operator==(const DateTime&) const = default;
};

inline constexpr std::int64_t SecondsPerHour = 3600;
inline constexpr std::int64_t SecondsPerDay = 24 * SecondsPerHour;

/// Unix seconds as a date. A time outside the years 1 to 9999 is clamped to them.
[[nodiscard]] DateTime UtcTime(std::int64_t unixSeconds);
/// The same in the machine's time zone.
[[nodiscard]] DateTime LocalTime(std::int64_t unixSeconds);

/// The inverse of `UtcTime`.
[[nodiscard]] std::int64_t UnixSeconds(const DateTime& utc);

/// Whether the calendar has that day, in the years 1 to 9999.
[[nodiscard]] bool IsValidDate(int year, int month, int day);

/// The PC clock, in Unix seconds. Only the edges of the program read it; the rules have the time passed in.
[[nodiscard]] std::int64_t SystemUnixSeconds();

} // namespace Noruk::Base
