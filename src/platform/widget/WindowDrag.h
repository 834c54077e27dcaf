#pragma once

#include "platform/desktop/NativeWindow.h"
#include "platform/widget/WindowEdge.h"

#include <optional>

namespace Noruk::Platform {

class WidgetFrame;

/// A left press that the window has to itself. Once it has travelled a few pixels it moves the widget or, from a
/// border, resizes it: the top and bottom change the scale, the sides the length.
class WindowDrag {
public:
    WindowDrag(NativeWindow& window, WidgetFrame& frame);

    void Begin(ScreenPoint at);

    /// Follows the pointer. True when this ended a resize, or a move that fitted the size to another monitor.
    [[nodiscard]] bool Update(PointerState pointer);

    [[nodiscard]] bool IsPressing() const { return _press.has_value(); }
    [[nodiscard]] bool IsDragging() const { return _dragging; }

    /// The cursor of the border that is being dragged, or else of the one under the pointer.
    [[nodiscard]] ResizeCursor CursorAt(ScreenPoint point) const;

private:
    /// How things stood when the button went down.
    struct Press {
        ScreenPoint At;
        ScreenRect Rect;
        WindowEdge Edge;
        float Scale;
        int Length;
    };

    [[nodiscard]] WindowEdge EdgeAt(ScreenPoint point, ScreenRect rect) const;
    void DragBorder(const Press& press, int dx, int dy);

    NativeWindow& _window;
    WidgetFrame& _frame;
    std::optional<Press> _press;
    bool _dragging = false;
};

} // namespace Noruk::Platform
