#pragma once

#include <algorithm>
#include <cmath>

namespace Noruk::Engine {

/// Rounds down to a pixel. What lies far off any screen, or is not a number, stays small enough to add and subtract.
[[nodiscard]] inline int PixelBelow(float position) {
    constexpr float Limit = 1 << 22;
    return static_cast<int>(std::floor(position > -Limit ? std::min(position, Limit) : -Limit));
}

[[nodiscard]] inline int PixelAbove(float position) {
    return -PixelBelow(-position);
}

/// Halves go up, even those that arithmetic left a hair short, so that two edges meant to meet do.
[[nodiscard]] inline int NearestPixel(float position) {
    return PixelBelow(position + 0.501F);
}

} // namespace Noruk::Engine
