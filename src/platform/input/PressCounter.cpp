#include "platform/input/PressCounter.h"

namespace Noruk::Platform {
namespace {

void EndHold(Core::MacroPatternDetector& pattern, std::optional<double>& downSinceMs, double nowMs) {
    if (downSinceMs) {
        pattern.Release(nowMs - *downSinceMs);
        downSinceMs.reset();
    }
}

} // namespace

PressCounter::PressCounter(PressCounts& counts, int pressesPerSecond, int pressBurst)
    : _counts(counts), _limiter(pressesPerSecond, pressBurst) {}

void PressCounter::Handle(const InputEvent& event) {
    if (event.Injected) {
        if (event.Kind == InputKind::KeyDown || event.Kind == InputKind::ButtonDown) {
            ++_counts.Injected;
        }
        return;
    }
    switch (event.Kind) {
    case InputKind::KeyDown: PressKey(event); break;
    case InputKind::KeyUp: ReleaseKey(event); break;
    case InputKind::ButtonDown: PressButton(event); break;
    case InputKind::ButtonUp: EndHold(_mousePattern, DownSince(event.Button), event.PreciseMs); break;
    case InputKind::MouseMove: _mouseMoved = true; break;
    case InputKind::Wheel: break;
    }
}

void PressCounter::PressKey(const InputEvent& event) {
    // The filter also turns away every code that has no place in the table.
    if (!_filter.Press(event.Key, event.TimeMs)) {
        return;
    }
    const bool suspect = _keyPattern.Press(event.PreciseMs, event.Key == _lastKey);
    _lastKey = event.Key;
    _keyDownMs[static_cast<std::size_t>(event.Key)] = event.PreciseMs;
    Count(event.TimeMs, suspect);
}

void PressCounter::ReleaseKey(const InputEvent& event) {
    _filter.Release(event.Key);
    if (const auto key = static_cast<std::size_t>(event.Key); key < KeyCount) {
        EndHold(_keyPattern, _keyDownMs[key], event.PreciseMs);
    }
}

void PressCounter::PressButton(const InputEvent& event) {
    const bool suspect = _mousePattern.Press(event.PreciseMs, !_mouseMoved);
    _mouseMoved = false;
    DownSince(event.Button) = event.PreciseMs;
    Count(event.TimeMs, suspect);
}

void PressCounter::Count(std::uint32_t timeMs, bool suspect) {
    if (suspect) {
        ++_counts.MacroSuspect;
    } else if (_limiter.TryTake(timeMs)) {
        ++_counts.Accepted;
    } else {
        ++_counts.RateLimited;
    }
}

std::optional<double>& PressCounter::DownSince(MouseButton button) {
    return _buttonDownMs[static_cast<std::size_t>(button)];
}

} // namespace Noruk::Platform
