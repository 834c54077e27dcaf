#pragma once

#include "engine/canvas/Font.h"
#include "engine/canvas/Geometry.h"
#include "engine/canvas/draw/Layer.h"

#include <optional>

namespace Noruk::Engine {

class TextLayout;

/// A label's letters, ready to draw at one scale. Pixels count from the label's lower-left corner, y downward.
struct GlyphRun {
    struct Glyph {
        std::shared_ptr<const GlyphMask> Mask;
        PixelBox Box;
        std::optional<std::uint32_t> Rgb; ///< in place of the label's colour, but not of its alpha
    };

    GlyphRun(const TextLayout& layout, Font& font, Vec2 labelSize, float pixelsPerUnit);

    /// Puts one more glyph under the letters: all of them, a unit thicker on every side.
    void AddHalo(std::uint32_t rgb);

    /// Blends in the letters that reach into the layer; `tint` is the label's premultiplied colour.
    void Draw(const Layer& layer, std::uint32_t tint) const;

    Vec2 LabelSize;
    float PixelsPerUnit;
    std::vector<Glyph> Glyphs;
    PixelBox Ink; ///< around all of them
};

} // namespace Noruk::Engine
