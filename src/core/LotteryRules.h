#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Noruk::Core {

/// The hourly lottery's price, prize and timetable. A lottery hour is Unix seconds divided by 3600; its tickets are
/// drawn, by the back end, in the first minute of the next.
class LotteryRules {
public:
    static constexpr int NumberCount = 10;
    static constexpr int MaxTicketsPerHour = 99;
    static constexpr int SecondsPerHour = 3600;
    /// The sale is closed this long at the start of every hour.
    static constexpr int DrawSeconds = 60;

    /// A lottery that is switched off.
    LotteryRules() = default;
    LotteryRules(std::int64_t price, int multiplier);

    /// Reads "lotteryPrice" and "lotteryMultiplier" of the table "Balance".
    [[nodiscard]] static LotteryRules Parse(std::string_view balanceCsv);

    [[nodiscard]] static std::int64_t HourOf(std::int64_t unixSeconds) { return unixSeconds / SecondsPerHour; }
    [[nodiscard]] static bool IsSaleOpen(std::int64_t unixSeconds) {
        return unixSeconds % SecondsPerHour >= DrawSeconds;
    }
    /// The hour on the local clock.
    [[nodiscard]] static std::string HourLabel(std::int64_t hour);
    [[nodiscard]] static std::string CountdownText(std::int64_t unixSeconds);

    [[nodiscard]] std::int64_t Price() const { return _price; }
    [[nodiscard]] int Multiplier() const { return _multiplier; }
    [[nodiscard]] bool Enabled() const { return _price > 0 && _multiplier > 0; }
    /// What one winning ticket pays.
    [[nodiscard]] std::int64_t Prize() const;

private:
    std::int64_t _price = 0;
    int _multiplier = 0;
};

} // namespace Noruk::Core
