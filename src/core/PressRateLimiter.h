#pragma once

#include <cstdint>
#include <optional>

namespace Noruk::Core {

/// Lets presses through at a steady rate, with a burst allowance for quick fingers.
/// Times are the system's 32-bit millisecond tick and may wrap.
class PressRateLimiter {
public:
    static constexpr int DefaultPerSecond = 10;
    static constexpr int DefaultBurst = 10;
    /// A time further back than this is a new clock rather than a late event, and refills the bucket.
    static constexpr int MaxReorderMs = 60000;

    /// Both must be positive.
    PressRateLimiter(int perSecond, int burst);

    /// Spends one token; false when none is left.
    [[nodiscard]] bool TryTake(std::uint32_t timeMs);

private:
    void Refill(std::uint32_t timeMs);

    double _tokensPerMs;
    double _burst;
    double _tokens;
    std::optional<std::uint32_t> _lastMs;
};

} // namespace Noruk::Core
