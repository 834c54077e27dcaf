#include "backend/StageBoard.h"

#include "backend/Database.h"
#include "backend/Scores.h"
#include "base/Math.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace Noruk::Backend {

std::int64_t StageBoard::CapAt(const Frontier& frontier, std::int64_t ageSeconds) {
    const std::int64_t stage = frontier.StageAt(Base::SaturatingAdd(ageSeconds, SlackSeconds));
    return Base::RoundDown(static_cast<double>(stage) * Margin);
}

void StageBoard::HoldStoredScores(std::int64_t now) {
    std::vector<std::pair<std::string, std::int64_t>> beyond;
    {
        Rows rows = _database.Query(
            "SELECT player, score, created_at FROM scores JOIN players ON id = player WHERE board = ?", Number);
        while (rows.Next()) {
            const std::int64_t cap = CapAt(_frontier, Base::SaturatingSubtract(now, rows.Integer(2)));
            if (rows.Integer(1) > cap) {
                beyond.emplace_back(rows.Text(0), cap);
            }
        }
    }
    for (const auto& [player, cap] : beyond) {
        _scores.Lower(Number, player, cap);
    }
}

Json StageBoard::Submit(const Call& call) {
    const std::int64_t sent = call.Args.Integer("stage", 0, std::numeric_limits<int>::max());
    const std::vector<Standing> leader = _scores.Top(Number, 1);
    const std::int64_t record = leader.empty() ? 0 : leader.front().Score;

    std::int64_t score = _scores.Best(Number, call.Player);
    if (const std::int64_t allowed = std::min(sent, Cap(call)); allowed > score) {
        score = allowed;
        _scores.Raise(Number, call.Player, score);
    }
    const bool first = score > record;
    return {{"score", score},
            {"clamped", score < sent},
            {"worldFirstFrom", first ? record + 1 : 0},
            {"worldFirstTo", first ? score : 0}};
}

std::int64_t StageBoard::HeldStage(const Call& call) {
    return std::min(_scores.Best(Number, call.Player), Cap(call));
}

std::int64_t StageBoard::AccountAge(const Call& call) {
    const auto createdAt = _database.Integer("SELECT created_at FROM players WHERE id = ?", call.Player);
    return Base::SaturatingSubtract(call.Now, createdAt.value_or(call.Now));
}

std::int64_t StageBoard::Cap(const Call& call) {
    return CapAt(_frontier, AccountAge(call));
}

} // namespace Noruk::Backend
