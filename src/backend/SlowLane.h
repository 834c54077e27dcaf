#pragma once

#include "backend/Call.h"
#include "backend/Throttle.h"

#include <atomic>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <optional>

namespace Noruk::Backend {

/// The part of a call that reads and writes the database and makes the answer.
using Step = std::function<Json(const Call&)>;

/// The part of a call that is too slow for the back end's thread. It touches nothing shared, and says how to go on.
using SlowWork = std::function<Step()>;

/// Runs slow work one piece at a time, on a thread that lives only as long as the piece, so that password hashing
/// holds up no other call and takes its memory only once.
///
/// The calls' sources take turns, a piece each, so that a source that floods the lane delays another's piece by no more
/// than the piece under way: each has a share of the places, and so many pieces a minute. A call without a source is
/// the machine's own, inside the game, and is held to the share alone.
class SlowLane {
public:
    struct Finished {
        Call Waiting;           ///< Without its arguments, which the work has read.
        std::future<Step> Rest; ///< Ready; rethrows what the work threw.
    };

    /// `wake` is called on the other thread when there is something to take. Without `useThread`, the work is done by
    /// whoever reads its future.
    SlowLane(bool useThread, std::function<void()> wake);

    /// Throws a Refusal when the call's source may not add a piece now. Nothing else is checked by Add, so a call that
    /// has passed this and then adds its piece at once is never refused after it has counted anything of its own.
    void CheckRoom(const Call& call);
    /// Throws a Refusal as CheckRoom does.
    void Add(Call call, SlowWork work);
    [[nodiscard]] std::optional<Finished> TakeFinished();

private:
    using Piece = std::pair<Call, SlowWork>;

    void StartNext();
    [[nodiscard]] std::size_t HeldBy(const std::string& source) const;

    bool _useThread;
    std::function<void()> _wake;
    Throttle _piecesBySource;
    std::map<std::string, std::deque<Piece>> _waiting; ///< By source; none is empty.
    /// The sources in `_waiting`, the next to go first, but for that of the piece under way, which joins at its end.
    std::deque<std::string> _turns;
    std::size_t _waitingCount = 0;
    std::optional<Call> _current; ///< Of the piece under way.
    std::atomic<bool> _done = false;
    std::future<Step> _running; ///< Last, since its destructor waits for a thread that uses the fields above.
};

} // namespace Noruk::Backend
