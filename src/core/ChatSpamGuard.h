#pragma once

#include "core/CheckedText.h"

#include <deque>
#include <limits>
#include <string>
#include <string_view>

namespace Noruk::Core {

/// Throttles the lines that the player sends. Times are seconds of any one monotonic clock.
class ChatSpamGuard {
public:
    static constexpr int MaxLength = 60;
    static constexpr double MinIntervalSeconds = 3;
    static constexpr double RepeatWindowSeconds = 30;
    static constexpr int BurstCount = 5;
    static constexpr double BurstWindowSeconds = 30;

    /// The trimmed line when it may be sent now. A blank one is refused silently.
    [[nodiscard]] CheckedText Check(std::string_view raw, double now) const;
    /// Records a line that is on its way.
    void Sent(std::string_view text, double now);
    /// The last line that was on its way never arrived: it is no repeat when it is sent again. It still counts
    /// against the pace.
    void Unsent(std::string_view text);

private:
    std::deque<double> _recent; ///< The times of the last BurstCount lines.
    std::string _lastText;
    double _lastTime = -std::numeric_limits<double>::infinity();
};

} // namespace Noruk::Core
