#pragma once

#include "engine/Scheduler.h"

#include <variant>

namespace Noruk::Engine {

/// Turns a callback into a task: one side awaits `Wait()`, the other calls `Resolve` or `Fail`. Copies share one
/// outcome, and only the first outcome counts. It is safe to give one at any time, even when nobody waits any more;
/// the waiting task goes on at the next pump, never inside the call.
template <class T = std::monostate>
class Completion {
public:
    explicit Completion(Scheduler& scheduler) : _scheduler(&scheduler) {}

    void Resolve(T value = {}) const {
        if (!IsDone()) {
            _outcome->Value.emplace(std::move(value));
        }
    }

    void Fail(std::exception_ptr error) const {
        if (!IsDone()) {
            _outcome->Error = std::move(error);
        }
    }

    [[nodiscard]] bool IsDone() const { return _outcome->Value || _outcome->Error; }

    Task<T> Wait() const { return WaitFor(*this); }

private:
    struct Outcome {
        std::optional<T> Value;
        std::exception_ptr Error;
    };

    static Task<T> WaitFor(Completion self) {
        Task<> wait = self._scheduler->Until([&self] { return self.IsDone(); });
        co_await std::move(wait);
        if (self._outcome->Error) {
            std::rethrow_exception(self._outcome->Error);
        }
        co_return *self._outcome->Value;
    }

    Scheduler* _scheduler;
    std::shared_ptr<Outcome> _outcome = std::make_shared<Outcome>();
};

} // namespace Noruk::Engine
