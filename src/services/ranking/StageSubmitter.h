#pragma once

#include "base/Event.h"
#include "services/RequestSlot.h"

#include <cstdint>
#include <optional>

namespace Noruk::Game {

class BoardCache;
class OnlineServices;

/// Sends the player's best stage now and then, and within seconds while it beats the top of the board, because
/// whoever reports a stage first is the one who cleared it first.
class StageSubmitter {
public:
    static constexpr double SubmitIntervalSeconds = 600;
    static constexpr double TopRefreshSeconds = 600;
    static constexpr double RetrySeconds = 120;
    static constexpr double FastSubmitMinSeconds = 5;
    static constexpr double FastSubmitAfterClampSeconds = 30;

    /// `worldFirst` is raised with the first and the last of the stages that nobody had cleared before.
    StageSubmitter(OnlineServices& online, BoardCache& board, const Base::Event<int, int>& worldFirst);

    void Tick(int bestStage, double now);

private:
    struct StageRange {
        int From;
        int To;
    };

    Engine::Task<> ReadTop(double now);
    Engine::Task<> Submit(int stage, double now);
    void CollectWorldFirsts(StageRange range, bool clamped);

    OnlineServices& _online;
    BoardCache& _board;
    const Base::Event<int, int>& _worldFirst;
    int _submitted = 0;
    std::optional<std::int64_t> _knownTop;
    double _nextFastSubmitAt = 0;
    std::optional<StageRange> _pendingWorldFirst;
    RequestSlot _top;
    RequestSlot _submit;
    Base::Subscriptions _listening;
};

} // namespace Noruk::Game
