#pragma once

#include "engine/Scheduler.h"
#include "services/online/Transport.h"

#include <functional>

namespace Noruk::Game {

/// Reaches a back end in this process. Its work is done between frames, and nothing is ever lost or timed out.
class InProcessTransport final : public Transport {
public:
    using Reply = std::function<void(TransportAnswer)>;

    /// `take` accepts a request, and replies at once or in a later `pump`, which is called before every frame for as
    /// long as an answer is awaited. Neither may throw.
    InProcessTransport(Engine::Scheduler& scheduler, std::function<void(TransportRequest, Reply)> take,
                       std::function<void()> pump)
        : _scheduler(scheduler), _take(std::move(take)), _pump(std::move(pump)) {}

    Engine::Task<TransportAnswer> Send(TransportRequest request) override;

private:
    Engine::Scheduler& _scheduler;
    std::function<void(TransportRequest, Reply)> _take;
    std::function<void()> _pump;
};

} // namespace Noruk::Game
