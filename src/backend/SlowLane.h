#pragma once

#include "backend/Call.h"

#include <atomic>
#include <deque>
#include <functional>
#include <future>
#include <optional>

namespace Noruk::Backend {

/// The part of a call that reads and writes the database and makes the answer.
using Step = std::function<Json(const Call&)>;

/// The part of a call that is too slow for the back end's thread. It touches nothing shared, and says how to go on.
using SlowWork = std::function<Step()>;

/// Runs slow work one piece at a time, on a thread that lives only as long as the piece, so that password hashing
/// holds up no other call and takes its memory only once.
class SlowLane {
public:
    struct Finished {
        Call Waiting;
        std::future<Step> Rest; ///< Ready; rethrows what the work threw.
    };

    /// `wake` is called on the other thread when there is something to take. Without `useThread`, the work is done by
    /// whoever reads its future.
    SlowLane(bool useThread, std::function<void()> wake) : _useThread(useThread), _wake(std::move(wake)) {}

    /// Throws a Refusal when the queue is full.
    void Add(Call call, SlowWork work);
    [[nodiscard]] std::optional<Finished> TakeFinished();

private:
    void StartNext();

    bool _useThread;
    std::function<void()> _wake;
    std::deque<std::pair<Call, SlowWork>> _queue; ///< The first is being worked on.
    std::atomic<bool> _done = false;
    std::future<Step> _running; ///< Last, since its destructor waits for a thread that uses the fields above.
};

} // namespace Noruk::Backend
