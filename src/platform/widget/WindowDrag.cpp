#include "platform/widget/WindowDrag.h"

#include "platform/widget/WidgetFrame.h"

#include <cmath>
#include <utility>

namespace Noruk::Platform {
namespace {

constexpr int BaseDragThreshold = 4;
constexpr int BaseEdge = 6;

} // namespace

WindowDrag::WindowDrag(NativeWindow& window, WidgetFrame& frame) : _window(window), _frame(frame) {}

void WindowDrag::Begin(ScreenPoint at) {
    const ScreenRect rect = _window.Bounds();
    const WidgetSize& size = _frame.Size();
    _press = Press{.At = at, .Rect = rect, .Edge = EdgeAt(at, rect), .Scale = size.Scale(), .Length = size.Length()};
}

bool WindowDrag::Update(PointerState pointer) {
    if (!_press) {
        return false;
    }
    const Press press = *_press;
    if (!pointer.LeftDown) {
        _press.reset();
        if (!std::exchange(_dragging, false)) {
            return false;
        }
        const bool refitted = _frame.ClampToWorkArea();
        return press.Edge.Any() || refitted;
    }

    const int dx = pointer.Position.X - press.At.X;
    const int dy = pointer.Position.Y - press.At.Y;
    _dragging = _dragging || std::hypot(dx, dy) >= _frame.Size().ToPixels(BaseDragThreshold);
    if (_dragging && press.Edge.Any()) {
        DragBorder(press, dx, dy);
    } else if (_dragging) {
        _frame.MoveTo(press.Rect.Left + dx, press.Rect.Top + dy);
    }
    return false;
}

ResizeCursor WindowDrag::CursorAt(ScreenPoint point) const {
    if (_dragging && _press) {
        return _press->Edge.Cursor();
    }
    const ScreenRect rect = _window.Bounds();
    return rect.Contains(point) ? EdgeAt(point, rect).Cursor() : ResizeCursor::Normal;
}

WindowEdge WindowDrag::EdgeAt(ScreenPoint point, ScreenRect rect) const {
    const WidgetSize& size = _frame.Size();
    WindowEdge edge = WindowEdge::At(point, rect, size.ToPixels(BaseEdge));
    if (size.PanelHeight() > 0) {
        edge.Top = edge.Bottom = false;
    }
    return edge;
}

void WindowDrag::DragBorder(const Press& press, int dx, int dy) {
    const WidgetSize& size = _frame.Size();
    const WindowEdge edge = press.Edge;
    const int height = press.Rect.Height() + (edge.Bottom ? dy : -dy);
    const int width = press.Rect.Width() + (edge.Right ? dx : -dx);
    const float scale = edge.ChangesScale() ? size.ScaleForHeight(height) : press.Scale;
    const int length = edge.ChangesLength() ? size.LengthForWidth(width, scale) : press.Length;
    _frame.Resize(scale, length, press.Rect, {.KeepLeft = edge.Right, .KeepTop = edge.Bottom});
}

} // namespace Noruk::Platform
