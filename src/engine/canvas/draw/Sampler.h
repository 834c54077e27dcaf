#pragma once

#include "engine/canvas/draw/DrawList.h"
#include "engine/canvas/draw/Layer.h"

#include <cstdint>
#include <vector>

namespace Noruk::Engine {

class Texture;

/// 16.16 fixed point, well inside its range so that any two can be subtracted.
[[nodiscard]] std::int32_t ToFixed(float value);

/// A layer stretched over an item: which of its pixels each pixel of the surface shows.
struct Sampler {
    /// `toLayer` maps the item's unit square into the layer's plane. Beyond its edges the layer repeats, or else its
    /// edge pixels do.
    Sampler(const Layer& source, const Transform& toLayer, const DrawItem& item, bool repeats);

    /// Draws an upright item over the target with the nearest pixels, exactly as pixman would. Nearly all that moves on
    /// the stage is such a sprite, small and mostly clear, which pixman takes longer to set up than this takes to draw.
    /// `columns` is only working memory. With `ink`, the texture that the source lies in, only its runs are visited; a
    /// repeating source has none.
    void Blit(const Layer& target, const PixelBox& area, std::uint32_t tint, std::vector<int>& columns,
              const Texture* ink = nullptr) const;

    Layer Source;
    PixelBox Box;
    /// From the corner of `Box` to that of the source. Not from the damaged area's, so that every redraw rounds alike.
    Transform Map;
    bool Repeats;
};

} // namespace Noruk::Engine
