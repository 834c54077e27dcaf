#include "engine/Scheduler.h"

#include <exception>

namespace Noruk::Engine {

/// Lives in the waiting coroutine, so that cancelling the task also takes it off the scheduler's list.
struct Scheduler::Waiter {
    std::function<bool()> Condition;
    std::coroutine_handle<> Coroutine;
    std::exception_ptr Error;

    /// A condition that throws fails its own task, and must not stop the pump for all the others.
    [[nodiscard]] bool IsOver() {
        try {
            return Condition();
        } catch (...) {
            Error = std::current_exception();
            return true;
        }
    }
};

namespace {

struct SuspendInto : std::suspend_always {
    std::coroutine_handle<>* Slot;

    void await_suspend(std::coroutine_handle<> coroutine) const { *Slot = coroutine; }
};

} // namespace

Task<> Scheduler::NextFrame() {
    return Until([this, pumps = _pumps] { return _pumps > pumps; });
}

Task<> Scheduler::Delay(double seconds) {
    const double due = _clock.RealTime() + seconds;
    return Until([this, due, pumps = _pumps] { return _pumps > pumps && _clock.RealTime() >= due; });
}

Task<> Scheduler::Until(std::function<bool()> condition) {
    if (condition()) {
        co_return;
    }
    const auto waiter = std::make_shared<Waiter>();
    waiter->Condition = std::move(condition);
    _waiters.push_back(waiter);
    const SuspendInto suspend{{}, &waiter->Coroutine};
    co_await suspend;
    if (waiter->Error) {
        std::rethrow_exception(waiter->Error);
    }
}

Task<bool> Scheduler::Until(std::function<bool()> condition, double timeoutSeconds) {
    const double due = _clock.RealTime() + timeoutSeconds;
    bool met = false;
    Task<> wait = Until([&] {
        met = condition();
        return met || _clock.RealTime() >= due;
    });
    co_await std::move(wait);
    co_return met;
}

void Scheduler::Pump() {
    if (std::exchange(_pumping, true)) {
        return;
    }
    ++_pumps;
    // A resumed task may add waiters, cancel others, or make an earlier one ready; so each search starts afresh.
    for (std::size_t i = 0; i < _waiters.size();) {
        std::shared_ptr<Waiter> waiter = _waiters[i].lock();
        if (!waiter || !waiter->IsOver()) {
            ++i;
            continue;
        }
        const std::coroutine_handle<> coroutine = waiter->Coroutine;
        waiter.reset();
        _waiters[i].reset();
        ++_resumed;
        coroutine.resume();
        i = 0;
    }
    std::erase_if(_waiters, [](const std::weak_ptr<Waiter>& waiter) { return waiter.expired(); });
    _pumping = false;
}

} // namespace Noruk::Engine
