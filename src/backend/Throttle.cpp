#include "backend/Throttle.h"

#include "backend/Refusal.h"

#include <algorithm>
#include <utility>

namespace Noruk::Backend {

void Throttle::Take(const std::string& key, std::int64_t now) {
    const std::int64_t at = now * _perMinute;
    // A clock that was set back must not lock anybody out until it has caught up.
    if (at < std::exchange(_lastAttemptAt, at) - Cost) {
        _restedAt.clear();
    }
    if (_restedAt.size() > _sweepAtSize) {
        std::erase_if(_restedAt, [at](const auto& entry) { return entry.second <= at; });
        _sweepAtSize = 2 * _restedAt.size();
    }

    std::int64_t& restedAt = _restedAt[key];
    const std::int64_t afterThis = std::max(restedAt, at) + Cost;
    if (afterThis > at + _burst * Cost) {
        throw Refusal::TooFast();
    }
    restedAt = afterThis;
}

} // namespace Noruk::Backend
