#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Noruk::Backend {

/// Allows each key a burst of attempts, and then `perMinute` more a minute, evenly spread.
class Throttle {
public:
    Throttle(int burst, int perMinute) : _burst(burst), _perMinute(perMinute) {}

    /// Whether Take would count one now; changes nothing.
    [[nodiscard]] bool Allows(const std::string& key, std::int64_t now) const;
    /// Counts one attempt, or throws a Refusal when the key has none left.
    void Take(const std::string& key, std::int64_t now);
    /// Takes back one attempt that was counted.
    void GiveBack(const std::string& key);
    void Forgive(const std::string& key) { _restedAt.erase(key); }

private:
    static constexpr std::int64_t Cost = 60; ///< Of an attempt, in 1/perMinute seconds.

    /// When the key will have its whole burst again if it makes one more attempt now.
    [[nodiscard]] std::int64_t RestedAfterOneMore(const std::string& key, std::int64_t at) const;
    /// Whether the clock has been set back since the last attempt that was counted.
    [[nodiscard]] bool SetBack(std::int64_t at) const;
    /// Forgets the keys that have rested, and all of them when the clock was set back.
    void Tidy(std::int64_t at);

    std::int64_t _burst;
    std::int64_t _perMinute;
    /// When each key has its whole burst again, in 1/perMinute seconds.
    std::unordered_map<std::string, std::int64_t> _restedAt;
    std::int64_t _lastAttemptAt = 0;
    std::size_t _sweepAtSize = 0;
};

} // namespace Noruk::Backend
