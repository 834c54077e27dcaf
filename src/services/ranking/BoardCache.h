#pragma once

#include "base/Event.h"
#include "services/RankingSnapshot.h"
#include "services/RequestSlot.h"

#include <string_view>

namespace Noruk::Game {

class OnlineServices;

/// The latest view of one leaderboard, loaded again only when somebody wants it and it has grown old.
class BoardCache {
public:
    static constexpr int BoardSize = 10;
    static constexpr double BoardCacheSeconds = 180;
    static constexpr double RetrySeconds = 120;

    struct Board {
        const char* Id;
        std::string_view FailureStatus; ///< Not yet translated.
        std::string_view FailureLog;
    };

    BoardCache(OnlineServices& online, const Board& board);

    Base::Event<const RankingSnapshot&> Loaded;

    [[nodiscard]] const char* Id() const { return _board.Id; }
    [[nodiscard]] const std::shared_ptr<const RankingSnapshot>& Snapshot() const { return _snapshot; }
    /// The shown board's `LeaderboardTop::EndsAt`.
    [[nodiscard]] std::optional<std::int64_t> EndsAt() const { return _endsAt; }

    void Want(double now);
    /// The board has changed: the next `Want` loads it.
    void Invalidate() { _load.MakeDue(); }
    /// The board is another one now: the view is gone at once, and the next `Want` loads it. An answer still under way
    /// is of the one before and is not shown.
    void Drop();
    /// Replaces the view by a status, unless it says that already.
    void ShowStatus(std::string text);

private:
    Engine::Task<> Load(double now);

    OnlineServices& _online;
    Board _board;
    std::shared_ptr<const RankingSnapshot> _snapshot;
    std::optional<std::int64_t> _endsAt;
    RequestSlot _load;
};

} // namespace Noruk::Game
