#pragma once

#include "engine/canvas/Geometry.h"

namespace Noruk::Platform {

/// What the widget window and the touch router drive; the panel implements it.
/// Points are pixels from the bottom-left corner of the game's window, x to the right and y upward.
class IWidgetPointer {
public:
    virtual ~IWidgetPointer() = default;

    /// Where the pointer is, and whether that is over the game's window. The desktop says so every frame.
    virtual void PointerMove(Engine::Vec2 screen, bool inside) = 0;

    /// A press began. True takes it; on the desktop a press that is not taken drags or resizes the window.
    virtual bool PointerDown(Engine::Vec2 screen) = 0;

    /// The press ended. On the desktop only presses that were taken end this way.
    virtual void PointerUp(Engine::Vec2 screen, bool inside) = 0;

    /// The wheel turned by whole notches, positive away from the user.
    virtual void Wheel(int notches) = 0;

    /// True takes the click; otherwise the window shows its own menu.
    virtual bool RightClick(Engine::Vec2 screen) = 0;

    /// A left or right press landed outside the widget, while the input hook was asked to report those.
    virtual void OutsideClick() = 0;
};

} // namespace Noruk::Platform
