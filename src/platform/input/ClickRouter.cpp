#include "platform/input/ClickRouter.h"

namespace Noruk::Platform {

void ClickRouter::Handle(const InputEvent& event, InputSource& source) {
    if (event.Injected) {
        return;
    }
    const ScreenPoint at = event.Position;
    const bool left = event.Button == MouseButton::Left;
    const bool right = event.Button == MouseButton::Right;

    if (event.Kind == InputKind::ButtonDown && (left || right)) {
        const bool onWidget = IsOnWidget(at, source);
        if (onWidget && left) {
            _clicks.Push({.Kind = WidgetClickKind::LeftDown, .X = at.X, .Y = at.Y});
        } else if (!onWidget && _reportOutside) {
            _clicks.Push({.Kind = WidgetClickKind::OutsideDown});
        }
    } else if (event.Kind == InputKind::ButtonUp && right && IsOnWidget(at, source)) {
        _clicks.Push({.Kind = WidgetClickKind::RightUp, .X = at.X, .Y = at.Y});
    } else if (event.Kind == InputKind::Wheel && IsOnWidget(at, source)) {
        TurnWheel(event.Wheel);
    }
}

void ClickRouter::SetWidgetRect(ScreenRect rect) {
    _left = rect.Left;
    _top = rect.Top;
    _right = rect.Right;
    _bottom = rect.Bottom;
}

bool ClickRouter::IsOnWidget(ScreenPoint point, InputSource& source) const {
    return ScreenRect{_left, _top, _right, _bottom}.Contains(point) && source.IsEngineWindowAt(point);
}

void ClickRouter::TurnWheel(int delta) {
    const int turned = _wheelRemainder + delta;
    _wheelRemainder = turned % WheelDelta;
    if (const int notches = turned / WheelDelta; notches != 0) {
        _clicks.Push({.Kind = WidgetClickKind::Wheel, .Delta = notches});
    }
}

} // namespace Noruk::Platform
