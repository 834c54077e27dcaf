#include "backend/Throttle.h"

#include "backend/Refusal.h"

#include <algorithm>

namespace Noruk::Backend {

bool Throttle::Allows(const std::string& key, std::int64_t now) const {
    const std::int64_t at = now * _perMinute;
    return RestedAfterOneMore(key, at) <= at + _burst * Cost;
}

void Throttle::Take(const std::string& key, std::int64_t now) {
    const std::int64_t at = now * _perMinute;
    Tidy(at);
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

std::int64_t Throttle::RestedAfterOneMore(const std::string& key, std::int64_t at) const {
    const auto found = _restedAt.find(key);
    const bool forgotten = found == _restedAt.end() || SetBack(at);
    return std::max(forgotten ? at : found->second, at) + Cost;
}

bool Throttle::SetBack(std::int64_t at) const {
    return at < _lastAttemptAt - Cost;
}

void Throttle::Tidy(std::int64_t at) {
    // A clock that was set back must not lock anybody out until it has caught up.
    if (SetBack(at)) {
        _restedAt.clear();
    }
    _lastAttemptAt = at;
    if (_restedAt.size() > _sweepAtSize) {
        std::erase_if(_restedAt, [at](const auto& entry) { return entry.second <= at; });
        _sweepAtSize = 2 * _restedAt.size();
    }
}

} // namespace Noruk::Backend
