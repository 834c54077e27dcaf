#pragma once

namespace Noruk::Platform {

enum class WidgetClickKind {
    LeftDown,   ///< The left button went down on the widget.
    RightUp,    ///< The right button came up on the widget.
    Wheel,      ///< The wheel turned over the widget.
    OutsideDown ///< The left or right button went down elsewhere.
};

/// A mouse event that concerns the widget, on its way from the hook's thread to the next frame.
struct WidgetClick {
    WidgetClickKind Kind = WidgetClickKind::LeftDown;
    int X = 0; ///< Desktop pixels for `LeftDown` and `RightUp`. Where the player clicks elsewhere is not passed on.
    int Y = 0;
    int Delta = 0; ///< Whole notches for `Wheel`, positive away from the user.

    bool operator==(const WidgetClick&) const = default;
};

} // namespace Noruk::Platform
