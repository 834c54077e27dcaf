#include "backend/Throttle.h"

#include "backend/Refusal.h"

#include <algorithm>
#include <utility>

namespace Noruk::Backend {

void Throttle::Take(const std::string& key, std::int64_t now) {
    // A clock that was set back must not lock anybody out until it has caught up.
    if (now < std::exchange(_lastAttemptAt, now) - _intervalSeconds) {
        _restedAt.clear();
    }
    if (_restedAt.size() > _sweepAtSize) {
        std::erase_if(_restedAt, [now](const auto& entry) { return entry.second <= now; });
        _sweepAtSize = 2 * _restedAt.size();
    }

    std::int64_t& restedAt = _restedAt[key];
    const std::int64_t afterThis = std::max(restedAt, now) + _intervalSeconds;
    if (afterThis > now + _burst * _intervalSeconds) {
        throw Refusal::TooFast();
    }
    restedAt = afterThis;
}

} // namespace Noruk::Backend
