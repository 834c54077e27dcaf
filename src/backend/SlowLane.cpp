#include "backend/SlowLane.h"

#include "backend/Refusal.h"

#include <algorithm>
#include <tuple>

namespace Noruk::Backend {
namespace {

/// A few seconds' worth of password hashes from each of many sources. A waiting call keeps only its source, player,
/// id and time, so that many of them take little memory.
constexpr std::size_t MaxHeld = 256;
/// A café of a hundred machines that sign up and in together, and in again within minutes, and then one every two
/// seconds: a source's flood takes no more than that of the server's time, whoever else waits.
constexpr int PieceBurst = 300;
constexpr int PiecesPerMinute = 30;

} // namespace

SlowLane::SlowLane(bool useThread, std::function<void()> wake)
    : _useThread(useThread), _wake(std::move(wake)), _piecesBySource(PieceBurst, PiecesPerMinute) {}

void SlowLane::CheckRoom(const Call& call) const {
    const bool spent = !call.Source.empty() && !_piecesBySource.Allows(call.Source, call.Now);
    if (spent || (Full() && !MakingRoomFor(PathOf(call)))) {
        throw Refusal::TooFast();
    }
}

std::optional<Call> SlowLane::Add(Call call, SlowWork work) {
    CheckRoom(call);
    std::optional<Call> displaced;
    if (Full()) {
        Piece newest = TakeNewest(*MakingRoomFor(PathOf(call)));
        newest.Work.GiveBack();
        if (!newest.Waiting.Source.empty()) {
            _piecesBySource.GiveBack(newest.Waiting.Source);
        }
        displaced = std::move(newest.Waiting);
    }
    if (!call.Source.empty()) {
        _piecesBySource.Take(call.Source, call.Now);
    }
    call.Args = Arguments::Parse("");
    Queue({std::move(call), std::move(work), _arrivals++});
    if (!_current) {
        StartNext();
    }
    return displaced;
}

std::optional<SlowLane::Finished> SlowLane::TakeFinished() {
    if (!_current || !_done) {
        return std::nullopt;
    }
    Finished finished{std::move(*_current), std::move(_running)};
    _current.reset();
    // Each holder on its way waits behind those that came while its piece was under way.
    --_all.Held;
    Holder* holder = &_all;
    for (const std::string& name : _underWay) {
        Holder& member = holder->Members.at(name);
        if (--member.Held == 0) {
            holder->Members.erase(name); // And all within it, which hold nothing either.
            break;
        }
        if (member.Queued > 0) {
            holder->Turns.push_back(name);
        }
        holder = &member;
    }
    _underWay.clear();
    if (_all.Queued > 0) {
        StartNext();
    }
    return finished;
}

SlowLane::Path SlowLane::PathOf(const Call& call) {
    Path path = call.SourceBlocks;
    path.push_back(call.Source);
    return path;
}

std::uint64_t SlowLane::NewestIn(const Holder& holder) {
    std::uint64_t newest = holder.Waiting.empty() ? 0 : holder.Waiting.back().Order;
    for (const auto& [name, member] : holder.Members) {
        newest = std::max(newest, member.Queued > 0 ? NewestIn(member) : 0);
    }
    return newest;
}

const std::pair<const std::string, SlowLane::Holder>* SlowLane::Biggest(const Holder& holder,
                                                                        const std::string* except) {
    const std::pair<const std::string, Holder>* biggest = nullptr;
    const auto order = [](const auto& entry) { return std::tuple(entry.second.Held, NewestIn(entry.second)); };
    for (const auto& entry : holder.Members) {
        if (entry.second.Queued > 0 && (except == nullptr || entry.first != *except) &&
            (biggest == nullptr || order(entry) > order(*biggest))) {
            biggest = &entry;
        }
    }
    return biggest;
}

std::optional<SlowLane::Path> SlowLane::MakingRoomFor(const Path& path) const {
    const Holder* holder = &_all;
    for (std::size_t level = 0; level < path.size(); ++level) {
        const auto own = holder->Members.find(path[level]);
        const std::size_t held = own == holder->Members.end() ? 0 : own->second.Held;
        if (const auto* biggest = Biggest(*holder, &path[level]); biggest != nullptr && biggest->second.Held > held) {
            Path victim(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(level));
            for (const auto* member = biggest; member != nullptr; member = Biggest(member->second, nullptr)) {
                victim.push_back(member->first);
            }
            return victim;
        }
        if (own == holder->Members.end()) {
            return std::nullopt;
        }
        holder = &own->second;
    }
    return std::nullopt;
}

bool SlowLane::Full() const {
    return _all.Held >= MaxHeld;
}

void SlowLane::Queue(Piece piece) {
    const Path path = PathOf(piece.Waiting);
    ++_all.Held;
    ++_all.Queued;
    Holder* holder = &_all;
    for (std::size_t level = 0; level < path.size(); ++level) {
        Holder& member = holder->Members[path[level]];
        const bool underWay =
            level < _underWay.size() && std::equal(path.begin(), path.begin() + level + 1, _underWay.begin());
        if (member.Queued == 0 && !underWay) {
            holder->Turns.push_back(path[level]);
        }
        ++member.Held;
        ++member.Queued;
        holder = &member;
    }
    holder->Waiting.push_back(std::move(piece));
}

SlowLane::Piece SlowLane::TakeNewest(const Path& path) {
    std::vector<Holder*> holders{&_all};
    for (const std::string& name : path) {
        holders.push_back(&holders.back()->Members.at(name));
    }
    Piece piece = std::move(holders.back()->Waiting.back());
    holders.back()->Waiting.pop_back();
    for (std::size_t level = path.size(); level > 0; --level) {
        Holder& member = *holders[level];
        Holder& holder = *holders[level - 1];
        --member.Held;
        if (--member.Queued == 0) {
            std::erase(holder.Turns, path[level - 1]);
        }
        if (member.Held == 0) {
            holder.Members.erase(path[level - 1]);
        }
    }
    --_all.Held;
    --_all.Queued;
    return piece;
}

void SlowLane::StartNext() {
    Holder* holder = &_all;
    while (holder->Waiting.empty()) {
        std::string name = std::move(holder->Turns.front());
        holder->Turns.pop_front();
        --holder->Queued;
        holder = &holder->Members.at(name);
        _underWay.push_back(std::move(name));
    }
    --holder->Queued;
    auto [call, slowWork, order] = std::move(holder->Waiting.front());
    holder->Waiting.pop_front();

    _current = std::move(call);
    std::packaged_task<Step()> work(std::move(slowWork.Run));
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
