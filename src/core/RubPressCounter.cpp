#include "core/RubPressCounter.h"

#include "base/Math.h"
#include "core/CheckRange.h"

#include <algorithm>
#include <cmath>

namespace Noruk::Core {

RubPressCounter::RubPressCounter(float unitsPerPress, PressRateLimiter limiter)
    : _limiter(limiter), _unitsPerPress(unitsPerPress) {
    CheckRange(unitsPerPress > 0, "unitsPerPress");
}

void RubPressCounter::Begin(int id, float x, float y) {
    const Pointer begun{.Down = true, .Id = id, .X = x, .Y = y};
    if (Pointer* tracked = Find(id)) {
        *tracked = begun;
    } else if (const auto unused = std::ranges::find(_pointers, false, &Pointer::Down); unused != _pointers.end()) {
        *unused = begun;
    }
}

int RubPressCounter::Move(int id, float x, float y, std::uint32_t timeMs) {
    Pointer* pointer = Find(id);
    if (!pointer) {
        Begin(id, x, y);
        return 0;
    }
    const float dx = x - pointer->X;
    const float dy = y - pointer->Y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    pointer->X = x;
    pointer->Y = y;
    if (!std::isfinite(distance)) {
        return 0;
    }
    pointer->Travel += distance;

    const float travel = pointer->Carry + distance;
    pointer->Carry = std::fmod(travel, _unitsPerPress);
    const int attempts = Base::RoundAway<int>((travel - pointer->Carry) / _unitsPerPress);

    // Within one millisecond the first refusal stands for all the rest, however far the finger jumped.
    int accepted = 0;
    while (accepted < attempts && _limiter.TryTake(timeMs)) {
        ++accepted;
    }
    _accepted += accepted;
    _rateLimited += attempts - accepted;
    return accepted;
}

int RubPressCounter::End(int id, float x, float y, std::uint32_t timeMs) {
    Pointer* pointer = Find(id);
    if (!pointer) {
        return 0;
    }
    const int rubbed = Move(id, x, y, timeMs);
    const int tapped = pointer->Travel < TapSlop ? Press(timeMs) : 0;
    *pointer = {};
    return rubbed + tapped;
}

void RubPressCounter::Cancel(int id) {
    if (Pointer* pointer = Find(id)) {
        *pointer = {};
    }
}

int RubPressCounter::Press(std::uint32_t timeMs) {
    const bool accepted = _limiter.TryTake(timeMs);
    ++(accepted ? _accepted : _rateLimited);
    return accepted ? 1 : 0;
}

void RubPressCounter::Clear() {
    _pointers.fill({});
}

int RubPressCounter::ActivePointers() const {
    return static_cast<int>(std::ranges::count(_pointers, true, &Pointer::Down));
}

RubPressCounter::Pointer* RubPressCounter::Find(int id) {
    const auto found =
        std::ranges::find_if(_pointers, [id](const Pointer& pointer) { return pointer.Down && pointer.Id == id; });
    return found == _pointers.end() ? nullptr : &*found;
}

} // namespace Noruk::Core
