#include "services/online/InProcessTransport.h"

#include <memory>
#include <optional>

namespace Noruk::Game {

Engine::Task<TransportAnswer> InProcessTransport::Send(TransportRequest request) {
    co_await _scheduler.NextFrame();

    // Shared, because the back end may reply after this task has been cancelled.
    const auto answer = std::make_shared<std::optional<TransportAnswer>>();
    _take(std::move(request), [answer](TransportAnswer given) { *answer = std::move(given); });
    // Taking a request may have left its answer, or another's, for the pump to give.
    _due->store(true);
    // The flag is cleared before the pump, so that a wake during it is not lost. One pump serves every waiting call.
    Engine::Task<> wait = _scheduler.Until([this, &answer] {
        if (_due->exchange(false)) {
            _pump();
        }
        return answer->has_value();
    });
    co_await std::move(wait);
    co_return std::move(answer->value());
}

} // namespace Noruk::Game
