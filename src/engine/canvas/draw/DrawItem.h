#pragma once

#include "engine/canvas/PixelBox.h"
#include "engine/canvas/Transform.h"
#include "engine/canvas/draw/Look.h"

namespace Noruk::Engine {

/// One thing to draw, in whole pixels and bytes: a change too small to see gives an equal item.
struct DrawItem {
    PixelBox Visible;       ///< all that it may touch
    std::uint32_t Tint = 0; ///< premultiplied
    Transform Place;        ///< from the paint's unit square, y upward, to the surface's pixels
    Paint Fill;

    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

} // namespace Noruk::Engine
