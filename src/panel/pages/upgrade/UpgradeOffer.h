#pragma once

#include "panel/pages/upgrade/UpgradeModel.h"

#include <optional>
#include <string>

namespace Noruk::Game {

/// The ways of spending gold, in the page's order.
enum class UpgradeMode { Idle, Drop, Attack, Crit, Move, Box };

/// What one of them costs and brings at this moment, in the player's words.
struct UpgradeOffer {
    std::string Name;
    std::string Badge;
    std::string Now;
    std::string Next;
    std::optional<std::int64_t> Cost; ///< None at the top level, where `Next` means nothing.
    std::string MaxedHint;
    std::string ReadyHint;
    std::string Explanation;

    /// None for what is not bound, or is switched off by the balance.
    [[nodiscard]] static std::optional<UpgradeOffer> Of(UpgradeMode mode, const UpgradeModel& model);
};

/// Whether the gold covers the next level of any track. A box, being always on sale, does not count.
[[nodiscard]] bool CanUpgrade(const UpgradeModel& model);

} // namespace Noruk::Game
