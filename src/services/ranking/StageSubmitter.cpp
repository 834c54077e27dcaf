#include "services/ranking/StageSubmitter.h"

#include "base/TaggedLog.h"
#include "services/FunctionCall.h"
#include "services/online/OnlineServices.h"
#include "services/ranking/BoardCache.h"

#include <algorithm>

namespace Noruk::Game {

namespace {

constexpr Base::TaggedLog Log{"Ranking"};
constexpr const char* SubmitEndpoint = "SubmitStage";

using SubmitResult = JsonRecord; ///< score, clamped, worldFirstFrom, worldFirstTo

} // namespace

StageSubmitter::StageSubmitter(OnlineServices& online, BoardCache& board, const Base::Event<int, int>& worldFirst)
    : _online(online), _board(board), _worldFirst(worldFirst) {
    _listening += board.Loaded.Subscribe(
        [this](const RankingSnapshot& rows) { _knownTop = rows.Top.empty() ? 0 : rows.Top[0].Stage; });
}

void StageSubmitter::Tick(int bestStage, double now) {
    if (_top.IsDue(now)) {
        _top.Start(ReadTop(now));
    }
    const bool fast = _knownTop && *_knownTop < bestStage && now >= _nextFastSubmitAt && !_submit.IsBusy();
    if (_submitted < bestStage && (fast || _submit.IsDue(now))) {
        _submit.Start(Submit(bestStage, now));
    }
}

Engine::Task<> StageSubmitter::ReadTop(double now) {
    try {
        const auto top = co_await _online.Boards().GetScores(_board.Id(), 1);
        _knownTop = top.Entries.empty() ? 0 : top.Entries[0].Score;
        _top.NotBefore(now + TopRefreshSeconds);
    } catch (const std::exception& error) {
        _top.NotBefore(now + RetrySeconds);
        Log.Warning("1등 기록 읽기 실패: {0}", error.what());
    }
}

Engine::Task<> StageSubmitter::Submit(int stage, double now) {
    _nextFastSubmitAt = now + FastSubmitMinSeconds;
    _submit.NotBefore(now + RetrySeconds);
    try {
        const SubmitResult answer = co_await FunctionCall(SubmitEndpoint).With("stage", stage).Send(_online);
        const bool clamped = answer.Bool("clamped");
        const StageRange firsts{answer.Int("worldFirstFrom"), answer.Int("worldFirstTo")};

        _submitted = answer.Int("score");
        _knownTop = std::max<std::int64_t>(_knownTop.value_or(0), _submitted);
        if (clamped) {
            _nextFastSubmitAt = now + FastSubmitAfterClampSeconds;
        }
        _submit.NotBefore(now + SubmitIntervalSeconds);
        _board.Invalidate();
        CollectWorldFirsts(firsts, clamped);
        Log.Info("올림 {0} → 서버 기록 {1}{2}", stage, _submitted, clamped ? " (검증으로 잘림)" : "");
    } catch (const FunctionRefused& refusal) {
        Log.Warning("서버 스크립트 오류: {0}", refusal.what());
    } catch (const std::exception& error) {
        Log.Warning("올리기 실패: {0}", error.what());
    }
}

// While the server is still catching up with the player, its ranges are merged, so that one run is one announcement.
void StageSubmitter::CollectWorldFirsts(StageRange range, bool clamped) {
    if (range.From >= 1 && range.To >= range.From) {
        const StageRange earlier = _pendingWorldFirst.value_or(range);
        _pendingWorldFirst = StageRange{earlier.From, std::max(earlier.To, range.To)};
    }
    if (!clamped && _pendingWorldFirst) {
        const StageRange all = *std::exchange(_pendingWorldFirst, std::nullopt);
        _worldFirst.Raise(all.From, all.To);
    }
}

} // namespace Noruk::Game
