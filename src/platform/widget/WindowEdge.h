#pragma once

#include "platform/desktop/NativeWindow.h"
#include "platform/desktop/ScreenRect.h"

namespace Noruk::Platform {

/// The borders under a point of the window: none, one, or two at a corner.
struct WindowEdge {
    bool Left = false;
    bool Right = false;
    bool Top = false;
    bool Bottom = false;

    /// A border is `band` pixels wide, and a corner reaches twice as far along both of its borders.
    [[nodiscard]] static WindowEdge At(ScreenPoint point, ScreenRect window, int band);

    [[nodiscard]] bool ChangesLength() const { return Left || Right; }
    [[nodiscard]] bool ChangesScale() const { return Top || Bottom; }
    [[nodiscard]] bool Any() const { return ChangesLength() || ChangesScale(); }
    [[nodiscard]] ResizeCursor Cursor() const;

    bool operator==(const WindowEdge&) const = default;
};

} // namespace Noruk::Platform
