#pragma once

#include "engine/Scheduler.h"
#include "services/online/Transport.h"

#include <atomic>
#include <functional>
#include <memory>

namespace Noruk::Game {

/// Reaches a back end in this process. Its work is done between frames, and nothing is ever lost or timed out.
class InProcessTransport final : public Transport {
public:
    using Reply = std::function<void(TransportAnswer)>;

    /// `take` accepts a request, and replies at once or in a later `pump`. While an answer is awaited, `pump` is called
    /// before the next frame after a request was taken or the back end woke, and not while it has nothing to do; so a
    /// back end that finishes work on a thread of its own must call the `Waker` then. Neither may throw.
    InProcessTransport(Engine::Scheduler& scheduler, std::function<void(TransportRequest, Reply)> take,
                       std::function<void()> pump)
        : _scheduler(scheduler), _take(std::move(take)), _pump(std::move(pump)) {}

    Engine::Task<TransportAnswer> Send(TransportRequest request) override;

    /// Asks for a pump before the next frame. It may be called from any thread, and outlive this transport.
    [[nodiscard]] std::function<void()> Waker() const {
        return [due = _due] { due->store(true); };
    }

private:
    Engine::Scheduler& _scheduler;
    std::function<void(TransportRequest, Reply)> _take;
    std::function<void()> _pump;
    std::shared_ptr<std::atomic<bool>> _due = std::make_shared<std::atomic<bool>>(false);
};

} // namespace Noruk::Game
