#pragma once

#include "engine/Task.h"

namespace Noruk::Game {

/// One kind of request of a service client: at most one is under way, and the next waits for its time on the frame
/// clock. Destroying the slot cancels the request, so declare it after whatever the request uses.
class RequestSlot {
public:
    /// Until the request has ended, its callbacks included.
    [[nodiscard]] bool IsBusy() const { return _request.IsRunning(); }
    [[nodiscard]] bool IsDue(double now) const { return now >= _nextAt && !IsBusy(); }

    void NotBefore(double time) { _nextAt = time; }
    void MakeDue() { _nextAt = 0; }

    /// Takes over a request that was begun while the slot was not busy. An exception that leaves it is logged.
    void Start(Engine::Task<> request);

private:
    double _nextAt = 0;
    Engine::Task<> _request;
};

} // namespace Noruk::Game
