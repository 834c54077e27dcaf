#include "backend/StageBoard.h"

#include "backend/Database.h"
#include "backend/Scores.h"
#include "core/AdventureBalance.h"

#include <algorithm>
#include <limits>

namespace Noruk::Backend {
namespace {

constexpr std::int64_t Thousand = 1000;

/// Unused time is carried over up to this much, and a new player starts with as much.
constexpr std::int64_t SlackMilliseconds = 600 * Thousand;

} // namespace

std::int64_t StageBoard::LeastMillisecondsPerStage(const Core::AdventureBalance& balance) {
    const std::int64_t steps = balance.MoveUpgrade.Steps(balance.MoveUpgrade.MaxLevel());
    return (steps + 1) * (std::int64_t{balance.FieldKillsPerBoss} + 1) * Thousand / FastestPressesPerSecond;
}

StageBoard::StageBoard(Database& database, Scores& scores, const Core::AdventureBalance& balance)
    : _database(database), _scores(scores), _millisecondsPerStage(LeastMillisecondsPerStage(balance)) {}

Json StageBoard::Submit(const Call& call) {
    const std::int64_t sent = call.Args.Integer("stage", 0, std::numeric_limits<int>::max());
    const std::vector<Standing> leader = _scores.Top(Number, 1);
    const std::int64_t record = leader.empty() ? 0 : leader.front().Score;

    std::int64_t score = _scores.Best(Number, call.Player);
    if (sent > score) {
        score += Afford(call, sent - score);
        _scores.Raise(Number, call.Player, score);
    }
    const bool first = score > record;
    return {{"score", score},
            {"clamped", score < sent},
            {"worldFirstFrom", first ? record + 1 : 0},
            {"worldFirstTo", first ? score : 0}};
}

std::int64_t StageBoard::Afford(const Call& call, std::int64_t stages) {
    const std::int64_t now = call.Now * Thousand;
    std::optional<std::int64_t> spentUntil =
        _database.Integer("SELECT spent_until_ms FROM stage_pace WHERE player = ?", call.Player);
    if (!spentUntil) {
        const auto createdAt = _database.Integer("SELECT created_at FROM players WHERE id = ?", call.Player);
        spentUntil = createdAt.value_or(call.Now) * Thousand - SlackMilliseconds;
    }
    const std::int64_t from = std::min(*spentUntil, now); // The clock may have been set back.
    const std::int64_t afforded = std::min(stages, (now - from) / _millisecondsPerStage);
    _database.Run("REPLACE INTO stage_pace VALUES (?, ?)", call.Player,
                  std::max(from + afforded * _millisecondsPerStage, now - SlackMilliseconds));
    return afforded;
}

} // namespace Noruk::Backend
