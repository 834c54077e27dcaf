#pragma once

#include "engine/canvas/draw/DrawItem.h"

#include <optional>

namespace Noruk::Engine {

/// When two items differ only in which of a texture's frames they show, the pixels where the two frames differ: often
/// far fewer than the frame's, since an idle figure mostly stands still. Empty when the frames look alike, and none for
/// any other change.
[[nodiscard]] std::optional<PixelBox> ChangedPixels(const DrawItem& before, const DrawItem& after);

} // namespace Noruk::Engine
