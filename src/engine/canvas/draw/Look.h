#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/text/GlyphRun.h"

#include <variant>

namespace Noruk::Engine {

struct SolidPaint {
    friend bool operator==(SolidPaint, SolidPaint) = default;
};

struct TexturePaint {
    TexturePtr Source;
    Rect Window; ///< in the texture's pixels from its lower-left corner; a negative size flips
    Sampling Filter = Sampling::Point;

    friend bool operator==(const TexturePaint&, const TexturePaint&) = default;
};

struct MeshPaint {
    std::shared_ptr<const Mesh> Shape;
    Vec2 Size; ///< of the rectangle in which the vertices lie

    friend bool operator==(const MeshPaint&, const MeshPaint&) = default;
};

using TextPaint = std::shared_ptr<const GlyphRun>;

/// What fills a rectangle. Whatever a paint points to never changes, so equal paints give equal pixels.
using Paint = std::variant<SolidPaint, TexturePaint, MeshPaint, TextPaint>;

/// What a node shows: a paint over an area, in canvas units from the node's lower-left corner. The default is nothing.
struct Look {
    Rect Area;
    Paint Fill;
};

} // namespace Noruk::Engine
