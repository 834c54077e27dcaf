#include "services/online/Leaderboards.h"

#include "services/online/OnlineSession.h"

#include <limits>

namespace Noruk::Game {
namespace {

LeaderboardEntry EntryFrom(const Json& entry) {
    const auto rank = Field<std::int64_t>(entry, "rank");
    if (rank < 0 || rank >= std::numeric_limits<int>::max()) {
        throw ServiceError("bad_answer", "the back end's answer has an impossible rank");
    }
    return {.PlayerId = Field<std::string>(entry, "playerId"),
            .PlayerName = Field<std::string>(entry, "name"),
            .Rank = static_cast<int>(rank),
            .Score = Field<std::int64_t>(entry, "score")};
}

} // namespace

Engine::Task<LeaderboardTop> Leaderboards::GetScores(std::string board, int limit) {
    const Json arguments = {{"board", board}, {"limit", limit}};
    const Json answer = co_await _session.Call("boards/top", arguments);
    LeaderboardTop top;
    for (const Json& entry : Field<Json::array_t>(answer, "entries")) {
        top.Entries.push_back(EntryFrom(entry));
    }
    if (answer.contains("endsAt")) {
        top.EndsAt = Field<std::int64_t>(answer, "endsAt");
    }
    co_return top;
}

Engine::Task<std::optional<LeaderboardEntry>> Leaderboards::GetPlayerScore(std::string board) {
    const Json arguments = {{"board", board}};
    const Json answer = co_await _session.Call("boards/own", arguments);
    std::optional<LeaderboardEntry> own;
    if (const Json entry = Field<Json>(answer, "entry"); !entry.is_null()) {
        own = EntryFrom(entry);
    }
    co_return own;
}

} // namespace Noruk::Game
