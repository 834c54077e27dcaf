#pragma once

#include "engine/canvas/PixelBox.h"

#include <span>
#include <vector>

namespace Noruk::Engine {

/// The areas to redraw, as a few boxes: neighbours are joined where that costs less than drawing them apart.
class Damage {
public:
    void Add(PixelBox box);
    void Clear() { _boxes.clear(); }

    [[nodiscard]] std::span<const PixelBox> Boxes() const { return _boxes; }

private:
    std::vector<PixelBox> _boxes;
};

} // namespace Noruk::Engine
