#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Noruk::Game {

/// One row of a leaderboard.
struct RankingEntry {
    int Rank = 0;           ///< 1 is first.
    std::string Name;       ///< The short display name.
    std::int64_t Stage = 0; ///< The score: the best stage, or the damage on the raid board.
    bool IsMe = false;

    [[nodiscard]] bool operator==(const RankingEntry&) const = default;
};

/// One board as the ranking tab shows it: either its rows, or only a status text that says why there are none.
/// A snapshot is replaced whole, so the same pointer means the same content.
struct RankingSnapshot {
    std::vector<RankingEntry> Top;
    std::optional<RankingEntry> Mine; ///< None while the player has no score on this board.
    std::optional<std::string> MyName;
    std::optional<std::string> StatusText;

    [[nodiscard]] static std::shared_ptr<const RankingSnapshot> Status(std::string text) {
        auto snapshot = std::make_shared<RankingSnapshot>();
        snapshot->StatusText = std::move(text);
        return snapshot;
    }
};

} // namespace Noruk::Game
