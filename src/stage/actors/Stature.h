#pragma once

namespace Noruk::Game {

/// As much of a figure's frame as effects need to find their place on it.
struct Stature {
    float FrameSize = 0; ///< 0 when the picture is missing
    int FootMargin = 0;
};

} // namespace Noruk::Game
