#pragma once

#include <cstdint>
#include <string>

namespace Noruk::Core {

/// How one settled draw went for the player.
struct LotteryResult {
    /// Negative matches and prizes become 0.
    LotteryResult(std::int64_t hour, int winningNumber, int matched, std::int64_t prize);

    std::int64_t Hour;
    int WinningNumber;
    int Matched; ///< The player's tickets on the winning number.
    std::int64_t Prize;

    [[nodiscard]] bool Won() const { return Matched > 0; }
    [[nodiscard]] std::string Describe() const;
    [[nodiscard]] bool operator==(const LotteryResult&) const = default;
};

} // namespace Noruk::Core
