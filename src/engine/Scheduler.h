#pragma once

#include "engine/Clock.h"
#include "engine/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Noruk::Engine {

/// The waits that tasks are made of. A waiting task resumes only in `Pump`, which the host calls before each frame,
/// so never in the middle of a frame, a callback or a modal dialog. Times are the clock's real time.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : _clock(clock) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    [[nodiscard]] const Clock& GetClock() const { return _clock; }

    Task<> NextFrame();
    /// At least until the next frame.
    Task<> Delay(double seconds);
    /// Does not wait at all when the condition already holds. What the condition throws ends the wait.
    Task<> Until(std::function<bool()> condition);
    /// False when the time ran out first.
    Task<bool> Until(std::function<bool()> condition, double timeoutSeconds);

    /// Resumes, in the order in which they began to wait, the tasks whose waits are over, and then those that they
    /// set free. Does nothing when it is called from one of them.
    void Pump();

    /// How many waits have ended so far; a task that ends its wait has news for the frame.
    [[nodiscard]] std::uint64_t Resumed() const { return _resumed; }

private:
    struct Waiter;

    const Clock& _clock;
    std::vector<std::weak_ptr<Waiter>> _waiters;
    std::uint64_t _pumps = 0;
    std::uint64_t _resumed = 0;
    bool _pumping = false;
};

} // namespace Noruk::Engine
