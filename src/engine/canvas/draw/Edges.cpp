#include "engine/canvas/draw/Edges.h"

#include "engine/canvas/draw/Rounding.h"

namespace Noruk::Engine {

namespace {

/// In canvas units: a little more than the thickest border.
constexpr float BorderReach = 2.1F;

} // namespace

Edges::Edges(int pixelWidth, int pixelHeight)
    : _x{0, static_cast<float>(pixelWidth), 0, pixelWidth}, _y{0, static_cast<float>(pixelHeight), 0, pixelHeight} {}

Edges Edges::OfChild(const Rect& screen, float pixelsPerUnit) const {
    const float reach = BorderReach * pixelsPerUnit;
    Edges child;
    child._x = _x.OfChild(screen.X, screen.Width, reach);
    child._y = _y.OfChild(screen.Y, screen.Height, reach);
    return child;
}

Edges::Span Edges::Span::OfChild(float start, float length, float reach) const {
    const int low = Round(start, reach);
    // A hairline of half a pixel or more never rounds away.
    return {start, start + length, low, std::max(Round(start + length, reach), low + (length >= 0.5F ? 1 : 0))};
}

int Edges::Span::Round(float position, float reach) const {
    const bool nearerLow = std::abs(position - Low) <= std::abs(position - High);
    const float distance = position - (nearerLow ? Low : High);
    if (!(std::abs(distance) <= reach)) {
        return NearestPixel(position);
    }
    return (nearerLow ? LowPixel : HighPixel) + (distance < 0 ? -NearestPixel(-distance) : NearestPixel(distance));
}

} // namespace Noruk::Engine
