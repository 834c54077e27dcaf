#include "services/ranking/RaidSubmitter.h"

#include "base/TaggedLog.h"
#include "services/FunctionCall.h"
#include "services/ranking/BoardCache.h"

#include <algorithm>

namespace Noruk::Game {

namespace {

constexpr Base::TaggedLog Log{"Ranking"};
constexpr const char* SubmitRaidEndpoint = "SubmitRaid";

using RaidSubmitResult = JsonRecord; ///< score, rank, clamped, settled

} // namespace

void RaidSubmitter::Queue(std::int64_t damage) {
    _pendingDamage = std::max(_pendingDamage, damage);
}

void RaidSubmitter::SettleOnce(double now) {
    if (!std::exchange(_settleRequested, true)) {
        _submit.Start(Submit(0, now));
    }
}

void RaidSubmitter::SendPending(double now) {
    if (_pendingDamage > 0 && _submit.IsDue(now)) {
        _submit.Start(Submit(std::exchange(_pendingDamage, 0), now));
    }
}

Engine::Task<> RaidSubmitter::Submit(std::int64_t damage, double now) {
    try {
        const RaidSubmitResult answer = co_await FunctionCall(SubmitRaidEndpoint).With("damage", damage).Send(_online);
        if (damage > 0) {
            const int rank = answer.Int("rank");
            _board.Invalidate();
            Log.Info("레이드 올림 {0} → 서버 기록 {1}{2}{3}", damage, answer.Int64("score"),
                     rank > 0 ? Base::Format(" · {0}위", rank) : "", answer.Bool("clamped") ? " (검증으로 잘림)" : "");
        }
        if (const std::string settled = answer.Text("settled"); !settled.empty()) {
            Log.Info("지난 레이드 랭킹 정산 → 보상 우편 ({0})", settled);
        }
    } catch (const FunctionRefused& refusal) {
        Log.Warning("레이드 서버 스크립트 오류: {0}", refusal.what());
    } catch (const std::exception& error) {
        if (damage > 0) {
            Queue(damage);
            _submit.NotBefore(now + RetrySeconds);
        }
        Log.Warning("레이드 올리기 실패: {0}", error.what());
    }
}

} // namespace Noruk::Game
