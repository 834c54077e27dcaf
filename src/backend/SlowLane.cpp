#include "backend/SlowLane.h"

#include "backend/Refusal.h"

namespace Noruk::Backend {
namespace {

/// A few seconds' worth of password hashes.
constexpr std::size_t MaxQueued = 64;

} // namespace

void SlowLane::Add(Call call, SlowWork work) {
    if (_queue.size() >= MaxQueued) {
        throw Refusal::TooFast();
    }
    _queue.emplace_back(std::move(call), std::move(work));
    if (_queue.size() == 1) {
        StartNext();
    }
}

std::optional<SlowLane::Finished> SlowLane::TakeFinished() {
    if (_queue.empty() || !_done) {
        return std::nullopt;
    }
    Finished finished{std::move(_queue.front().first), std::move(_running)};
    _queue.pop_front();
    if (!_queue.empty()) {
        StartNext();
    }
    return finished;
}

void SlowLane::StartNext() {
    std::packaged_task<Step()> work(std::move(_queue.front().second));
    _done = !_useThread;
    const auto policy = _useThread ? std::launch::async : std::launch::deferred;
    _running = std::async(policy, [this, work = std::move(work)]() mutable {
        work();
        if (_useThread) {
            _done = true;
            _wake();
        }
        return work.get_future().get();
    });
}

} // namespace Noruk::Backend
