#include "platform/widget/WindowEdge.h"

namespace Noruk::Platform {
namespace {

WindowEdge BordersWithin(int reach, ScreenPoint point, ScreenRect window) {
    const bool left = point.X < window.Left + reach;
    const bool top = point.Y < window.Top + reach;
    return {
        .Left = left,
        .Right = !left && point.X >= window.Right - reach,
        .Top = top,
        .Bottom = !top && point.Y >= window.Bottom - reach,
    };
}

} // namespace

WindowEdge WindowEdge::At(ScreenPoint point, ScreenRect window, int band) {
    return BordersWithin(band, point, window).Any() ? BordersWithin(2 * band, point, window) : WindowEdge{};
}

ResizeCursor WindowEdge::Cursor() const {
    if (ChangesLength() && ChangesScale()) {
        return Left == Top ? ResizeCursor::NorthwestSoutheast : ResizeCursor::NortheastSouthwest;
    }
    if (ChangesLength()) {
        return ResizeCursor::WestEast;
    }
    return ChangesScale() ? ResizeCursor::NorthSouth : ResizeCursor::Normal;
}

} // namespace Noruk::Platform
