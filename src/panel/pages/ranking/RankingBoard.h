#pragma once

#include "core/RaidRankRewards.h"
#include "panel/kit/Elements.h"
#include "services/RankingSnapshot.h"

#include <vector>

namespace Noruk::Game {

/// One leaderboard: its top ten over the player's own standing, or the reason why there is no board.
class RankingBoard {
public:
    enum class Kind { Stage, Raid };

    RankingBoard(Engine::Node& page, Kind kind);

    [[nodiscard]] Engine::Node& Rect() const { return _root; }
    void Show(const std::shared_ptr<const RankingSnapshot>& board);
    /// What the ranks pay, for the raid board's own line.
    void BindRewards(const Core::RaidRankRewards& rewards);

private:
    struct Row {
        Engine::Node& Rect;
        Engine::Label& Rank;
        Engine::Label& Name;
        Engine::Label& Score;
    };

    void Draw();
    void DrawRow(const Row& row, const RankingEntry& entry) const;
    [[nodiscard]] std::string OwnLine() const;

    Kind _kind;
    Engine::Node& _root;
    Engine::Label& _status;
    Engine::Label& _mine;
    std::vector<Row> _rows;
    Core::RaidRankRewards _rewards;
    std::shared_ptr<const RankingSnapshot> _board;
};

} // namespace Noruk::Game
