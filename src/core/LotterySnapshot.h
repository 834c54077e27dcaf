#pragma once

#include "core/LotteryResult.h"
#include "core/LotteryRules.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Noruk::Core {

struct LotteryDraw {
    std::int64_t Hour = 0;
    int WinningNumber = 0;

    [[nodiscard]] bool operator==(const LotteryDraw&) const = default;
};

/// What the lottery page shows: the server's last answer, or a status in its place.
struct LotterySnapshot {
    std::int64_t Hour = 0;
    std::vector<int> Numbers; ///< This hour's tickets, one entry each.
    std::optional<LotteryResult> Last;
    std::vector<LotteryDraw> Recent;
    std::optional<std::string> StatusText; ///< Only while loading or after a failure.

    [[nodiscard]] static LotterySnapshot Status(std::string text);

    [[nodiscard]] int TicketCount() const { return static_cast<int>(Numbers.size()); }
    /// The tickets on each number; index 0 is unused.
    [[nodiscard]] std::array<int, LotteryRules::NumberCount + 1> Counts() const;
    [[nodiscard]] std::string TicketLine(const LotteryRules& rules) const;
    /// Empty without recent draws.
    [[nodiscard]] std::string RecentLine() const;
    [[nodiscard]] bool operator==(const LotterySnapshot&) const = default;
};

} // namespace Noruk::Core
