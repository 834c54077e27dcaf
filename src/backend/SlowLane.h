#pragma once

#include "backend/Call.h"
#include "backend/Throttle.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <optional>

namespace Noruk::Backend {

/// The part of a call that reads and writes the database and makes the answer.
using Step = std::function<Json(const Call&)>;

/// The part of a call that is too slow for the back end's thread.
struct SlowWork {
    /// Touches nothing shared, and says how to go on.
    std::function<Step()> Run;
    /// Takes back what the call has counted, when its work is never done.
    std::function<void()> GiveBack = [] {};
};

/// Runs slow work one piece at a time, on a thread that lives only as long as the piece, so that password hashing
/// holds up no other call and takes its memory only once.
///
/// A source may take every place while there are places. Sources are held within the blocks of addresses that the call
/// names, and at every level the blocks take turns, a piece each, and within a block its members do; so a block that
/// floods the lane, from one address or from thousands, delays another's piece by no more than the piece under way.
/// When every place is taken, a newcomer takes that of the newest waiting piece of the biggest holder: at the widest
/// level where another block holds more than the newcomer's own, the member that holds the most within it, and so on
/// down to a source, which is refused that piece. So the lane refuses a newcomer only when nobody holds more than its
/// own, at every level. Each source has so many pieces a minute. A call without a source is the machine's own, inside
/// the game, and is held to the places alone.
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
    void CheckRoom(const Call& call) const;
    /// Throws a Refusal as CheckRoom does. When every place is taken, the call takes that of another, which has given
    /// back what it counted and is returned for the caller to refuse.
    [[nodiscard]] std::optional<Call> Add(Call call, SlowWork work);
    [[nodiscard]] std::optional<Finished> TakeFinished();

private:
    struct Piece {
        Call Waiting;
        SlowWork Work;
        std::uint64_t Order; ///< Of arrival.
    };

    /// A block, or a source, and the places that it holds. A source is never the name of a block.
    struct Holder {
        std::size_t Held = 0;   ///< Pieces waiting, and the one under way.
        std::size_t Queued = 0; ///< Pieces waiting.
        std::map<std::string, Holder> Members;
        /// The members with pieces waiting, the next first, but for that on the way to the piece under way, which joins
        /// at its end.
        std::deque<std::string> Turns;
        std::deque<Piece> Waiting; ///< Of a source, the oldest first.
    };

    /// The blocks that hold a source, the widest first, and the source last.
    using Path = std::vector<std::string>;

    [[nodiscard]] static Path PathOf(const Call& call);
    [[nodiscard]] static std::uint64_t NewestIn(const Holder& holder);
    /// Of the members of `holder` but `except` with pieces waiting, the one that holds the most, and of those the one
    /// whose newest piece came last.
    [[nodiscard]] static const std::pair<const std::string, Holder>* Biggest(const Holder& holder,
                                                                             const std::string* except);
    /// The path of the source whose newest piece makes room for a newcomer from `path`; none when it gets none.
    [[nodiscard]] std::optional<Path> MakingRoomFor(const Path& path) const;
    [[nodiscard]] bool Full() const;
    void Queue(Piece piece);
    Piece TakeNewest(const Path& path);
    void StartNext();

    bool _useThread;
    std::function<void()> _wake;
    Throttle _piecesBySource;
    Holder _all;
    std::uint64_t _arrivals = 0;
    std::optional<Call> _current; ///< Of the piece under way.
    Path _underWay;               ///< Its path.
    std::atomic<bool> _done = false;
    std::future<Step> _running; ///< Last, since its destructor waits for a thread that uses the fields above.
};

} // namespace Noruk::Backend
