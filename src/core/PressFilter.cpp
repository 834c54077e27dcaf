#include "core/PressFilter.h"

namespace Noruk::Core {

bool PressFilter::Press(int key, std::uint32_t timeMs) {
    if (key < 0 || key >= KeyCount) {
        return false;
    }
    const bool isNew = !_down[key] || timeMs - _lastSeenMs[key] >= RepeatGapMs;
    _down[key] = true;
    _lastSeenMs[key] = timeMs;
    return isNew;
}

void PressFilter::Release(int key) {
    if (key >= 0 && key < KeyCount) {
        _down[key] = false;
    }
}

} // namespace Noruk::Core
