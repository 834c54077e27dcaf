#include "backend/Throttle.h"

#include "backend/Refusal.h"

#include <algorithm>
#include <utility>

namespace Noruk::Backend {

bool Throttle::Allows(const std::string& key, std::int64_t now) {
    const std::int64_t at = now * _perMinute;
    return RestedAfterOneMore(key, at) <= at + _burst * Cost;
}

void Throttle::Take(const std::string& key, std::int64_t now) {
    const std::int64_t at = now * _perMinute;
    const std::int64_t afterThis = RestedAfterOneMore(key, at);
    if (afterThis > at + _burst * Cost) {
        throw Refusal::TooFast();
    }
    _restedAt[key] = afterThis;
}

void Throttle::GiveBack(const std::string& key) {
    if (const auto found = _restedAt.find(key); found != _restedAt.end()) {
        found->second -= Cost;
    }
}

std::int64_t Throttle::RestedAfterOneMore(const std::string& key, std::int64_t at) {
    // A clock that was set back must not lock anybody out until it has caught up.
    if (at < std::exchange(_lastAttemptAt, at) - Cost) {
        _restedAt.clear();
    }
    if (_restedAt.size() > _sweepAtSize) {
        std::erase_if(_restedAt, [at](const auto& entry) { return entry.second <= at; });
        _sweepAtSize = 2 * _restedAt.size();
    }
    const auto found = _restedAt.find(key);
    return std::max(found == _restedAt.end() ? at : found->second, at) + Cost;
}

} // namespace Noruk::Backend
