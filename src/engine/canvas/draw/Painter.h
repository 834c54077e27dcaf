#pragma once

#include "engine/canvas/Picture.h"
#include "engine/canvas/draw/DrawList.h"

namespace Noruk::Engine {

/// Draws the items, over black, into the given areas of the surface and nowhere else. A pixel comes out the same
/// whichever area it is drawn with.
void PaintAreas(std::span<const DrawItem> items, std::span<const PixelBox> areas, const Surface& surface);

} // namespace Noruk::Engine
