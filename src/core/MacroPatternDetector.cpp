#include "core/MacroPatternDetector.h"

#include <algorithm>
#include <cmath>

namespace Noruk::Core {

namespace {

bool IsMostOfWindow(std::ptrdiff_t count) {
    return static_cast<double>(count) >= MacroPatternDetector::Share * MacroPatternDetector::Window;
}

} // namespace

bool MacroPatternDetector::Press(double timeMs, bool cue) {
    if (_lastPressMs) {
        _intervals.Push(std::max(0.0, timeMs - *_lastPressMs));
    }
    _lastPressMs = timeMs;
    _cues.Push(cue);

    _isSuspect = IsConcentrated(_intervals, IntervalTolerance) &&
                 (IsConcentrated(_holds, HoldTolerance) || IsMostOfWindow(std::ranges::count(_cues.Values, true)));
    return _isSuspect;
}

void MacroPatternDetector::Release(double holdMs) {
    _holds.Push(std::max(0.0, holdMs));
}

/// Whether the ring is full and nearly all of it lies close to its median.
bool MacroPatternDetector::IsConcentrated(const Ring<double>& ring, double tolerance) {
    if (!ring.Full) {
        return false;
    }
    std::array<double, Window> values = ring.Values;
    std::ranges::nth_element(values, values.begin() + Window / 2);
    const double median = values[Window / 2];
    const double band = std::max(MinToleranceMs, median * tolerance);
    return IsMostOfWindow(
        std::ranges::count_if(values, [&](double value) { return std::abs(value - median) <= band; }));
}

} // namespace Noruk::Core
