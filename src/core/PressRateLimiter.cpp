#include "core/PressRateLimiter.h"

#include "core/CheckRange.h"

#include <algorithm>

namespace Noruk::Core {

PressRateLimiter::PressRateLimiter(int perSecond, int burst)
    : _tokensPerMs(perSecond / 1000.0), _burst(burst), _tokens(burst) {
    CheckRange(perSecond > 0, "perSecond");
    CheckRange(burst > 0, "burst");
}

bool PressRateLimiter::TryTake(std::uint32_t timeMs) {
    Refill(timeMs);
    if (_tokens < 1) {
        return false;
    }
    _tokens -= 1;
    return true;
}

void PressRateLimiter::Refill(std::uint32_t timeMs) {
    if (!_lastMs) {
        _lastMs = timeMs;
        return;
    }
    const auto elapsedMs = static_cast<std::int32_t>(timeMs - *_lastMs);
    if (elapsedMs > 0) {
        _tokens = std::min(_burst, _tokens + _tokensPerMs * elapsedMs);
        _lastMs = timeMs;
    } else if (elapsedMs < -MaxReorderMs) {
        _tokens = _burst;
        _lastMs = timeMs;
    }
}

} // namespace Noruk::Core
