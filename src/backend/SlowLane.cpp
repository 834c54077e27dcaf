#include "backend/SlowLane.h"

#include "backend/Refusal.h"

namespace Noruk::Backend {
namespace {

/// A few seconds' worth of password hashes from each of many sources. A waiting call keeps only its source, player,
/// id and time, so that many of them take little memory.
constexpr std::size_t MaxHeld = 256;
/// Above what the people behind one address ask for at once: one may be signing in while another signs up.
constexpr std::size_t MaxHeldBySource = 8;
/// A café of a hundred machines signing up and in together, and then one every two seconds: a source's flood takes no
/// more than that of the server's time, whoever else waits.
constexpr int PieceBurst = 120;
constexpr int PiecesPerMinute = 30;

} // namespace

SlowLane::SlowLane(bool useThread, std::function<void()> wake)
    : _useThread(useThread), _wake(std::move(wake)), _piecesBySource(PieceBurst, PiecesPerMinute) {}

void SlowLane::CheckRoom(const Call& call) {
    const bool full = _waitingCount + (_current ? 1 : 0) >= MaxHeld || HeldBy(call.Source) >= MaxHeldBySource;
    if (full || (!call.Source.empty() && !_piecesBySource.Allows(call.Source, call.Now))) {
        throw Refusal::TooFast();
    }
}

void SlowLane::Add(Call call, SlowWork work) {
    CheckRoom(call);
    if (!call.Source.empty()) {
        _piecesBySource.Take(call.Source, call.Now);
    }
    call.Args = Arguments::Parse("");
    std::deque<Piece>& waiting = _waiting[call.Source];
    const bool turnTaken = !waiting.empty() || (_current && _current->Source == call.Source);
    if (!turnTaken) {
        _turns.push_back(call.Source);
    }
    waiting.emplace_back(std::move(call), std::move(work));
    ++_waitingCount;
    if (!_current) {
        StartNext();
    }
}

std::optional<SlowLane::Finished> SlowLane::TakeFinished() {
    if (!_current || !_done) {
        return std::nullopt;
    }
    Finished finished{std::move(*_current), std::move(_running)};
    _current.reset();
    // Its next piece waits behind those of the sources that came while this one was under way.
    if (_waiting.contains(finished.Waiting.Source)) {
        _turns.push_back(finished.Waiting.Source);
    }
    if (!_turns.empty()) {
        StartNext();
    }
    return finished;
}

void SlowLane::StartNext() {
    const std::string source = std::move(_turns.front());
    _turns.pop_front();
    const auto waiting = _waiting.find(source);
    auto [call, slowWork] = std::move(waiting->second.front());
    waiting->second.pop_front();
    --_waitingCount;
    if (waiting->second.empty()) {
        _waiting.erase(waiting);
    }

    _current = std::move(call);
    std::packaged_task<Step()> work(std::move(slowWork));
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

std::size_t SlowLane::HeldBy(const std::string& source) const {
    const auto waiting = _waiting.find(source);
    return (waiting == _waiting.end() ? 0 : waiting->second.size()) + (_current && _current->Source == source ? 1 : 0);
}

} // namespace Noruk::Backend
