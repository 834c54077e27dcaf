#pragma once

#include "engine/Task.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Noruk::Game {

class OnlineSession;

struct LeaderboardEntry {
    std::string PlayerId;
    std::string PlayerName; ///< With its "#" suffix.
    int Rank = 0;           ///< Counted from 0.
    std::int64_t Score = 0;
};

/// The best scores of a board, best first.
struct LeaderboardTop {
    std::vector<LeaderboardEntry> Entries;
    /// By the server's clock in Unix seconds, when a board of the day gives way to the next one. None for a board that
    /// never does, and from an older back end, which does not say.
    std::optional<std::int64_t> EndsAt;
};

/// Reads the boards "stage" and "raid"; scores are written by server functions alone.
/// Every task fails with a ServiceError.
class Leaderboards {
public:
    explicit Leaderboards(OnlineSession& session) : _session(session) {}

    /// The best `limit` scores (1 to 100).
    Engine::Task<LeaderboardTop> GetScores(std::string board, int limit);
    /// None when the signed-in player has no score on the board.
    Engine::Task<std::optional<LeaderboardEntry>> GetPlayerScore(std::string board);

private:
    OnlineSession& _session;
};

} // namespace Noruk::Game
