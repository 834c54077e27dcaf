#pragma once

#include "engine/canvas/Geometry.h"
#include "engine/canvas/PixelBox.h"

namespace Noruk::Engine {

/// A rectangle on the screen, and the pixel that each of its edges was rounded to.
///
/// At a scale such as 1.25, rounding every edge by itself would make a one-unit border one pixel thick here and two
/// there. So an edge close to one of its parent's keeps a rounded distance from where that one went.
class Edges {
public:
    Edges() = default;
    /// The whole screen.
    Edges(int pixelWidth, int pixelHeight);

    /// The edges of a rectangle, in screen pixels, that belongs to this one.
    [[nodiscard]] Edges OfChild(const Rect& screen, float pixelsPerUnit) const;

    [[nodiscard]] PixelBox Box(int pixelHeight) const {
        return {_x.LowPixel, pixelHeight - _y.HighPixel, _x.HighPixel, pixelHeight - _y.LowPixel};
    }

    friend bool operator==(const Edges&, const Edges&) = default;

private:
    struct Span {
        float Low = 0;
        float High = 0;
        int LowPixel = 0;
        int HighPixel = 0;

        [[nodiscard]] Span OfChild(float start, float length, float reach) const;
        [[nodiscard]] int Round(float position, float reach) const;

        friend bool operator==(const Span&, const Span&) = default;
    };

    Span _x;
    Span _y;
};

} // namespace Noruk::Engine
