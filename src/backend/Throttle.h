#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Noruk::Backend {

/// Allows each key a burst of attempts, and then one more per interval.
class Throttle {
public:
    Throttle(int burst, int intervalSeconds) : _burst(burst), _intervalSeconds(intervalSeconds) {}

    /// Counts one attempt, or throws a Refusal when the key has none left.
    void Take(const std::string& key, std::int64_t now);
    void Forgive(const std::string& key) { _restedAt.erase(key); }

private:
    std::int64_t _burst;
    std::int64_t _intervalSeconds;
    std::unordered_map<std::string, std::int64_t> _restedAt; ///< When each key has its whole burst again.
    std::int64_t _lastAttemptAt = 0;
    std::size_t _sweepAtSize = 0;
};

} // namespace Noruk::Backend
