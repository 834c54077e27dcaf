#include "services/ranking/BoardCache.h"

#include "base/Math.h"
#include "base/TaggedLog.h"
#include "core/L.h"
#include "services/PlayerNames.h"
#include "services/online/OnlineServices.h"

namespace Noruk::Game {

namespace {

constexpr Base::TaggedLog Log{"Ranking"};

RankingEntry ToRow(const LeaderboardEntry& entry, std::string_view me) {
    return {.Rank = Base::SaturatingAdd(entry.Rank, 1),
            .Name = PlayerNames::ShortName(entry.PlayerName),
            .Stage = entry.Score,
            .IsMe = entry.PlayerId == me};
}

} // namespace

BoardCache::BoardCache(OnlineServices& online, const Board& board)
    : _online(online), _board(board), _snapshot(RankingSnapshot::Status(L::T("서버 연결 중"))) {}

void BoardCache::Want(double now) {
    if (_load.IsDue(now)) {
        _load.Start(Load(now));
    }
}

void BoardCache::Drop() {
    _load = RequestSlot();
    ShowStatus(L::T("서버 연결 중"));
}

void BoardCache::ShowStatus(std::string text) {
    if (_snapshot->StatusText != text) {
        _snapshot = RankingSnapshot::Status(std::move(text));
        _endsAt.reset();
    }
}

Engine::Task<> BoardCache::Load(double now) {
    // Set before asking, so that a change to the board that is reported meanwhile is not forgotten.
    _load.NotBefore(now + BoardCacheSeconds);
    try {
        const auto top = co_await _online.Boards().GetScores(_board.Id, BoardSize);
        const auto mine = co_await _online.Boards().GetPlayerScore(_board.Id);

        const AuthenticationService& me = _online.Authentication();
        RankingSnapshot board{.MyName = PlayerNames::ShortName(me.PlayerName())};
        for (std::size_t i = 0; i < top.Entries.size() && i < BoardSize; ++i) {
            board.Top.push_back(ToRow(top.Entries[i], me.PlayerId()));
        }
        if (mine) {
            board.Mine = ToRow(*mine, me.PlayerId());
        }
        _snapshot = std::make_shared<const RankingSnapshot>(std::move(board));
        _endsAt = top.EndsAt;
        Loaded.Raise(*_snapshot);
    } catch (const std::exception& error) {
        _load.NotBefore(now + RetrySeconds);
        ShowStatus(L::T(_board.FailureStatus));
        Log.Warning("{0}: {1}", _board.FailureLog, error.what());
    }
}

} // namespace Noruk::Game
