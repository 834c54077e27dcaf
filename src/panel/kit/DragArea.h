#pragma once

#include "engine/canvas/Geometry.h"

namespace Noruk::Game {

/// A part of a page that follows the pointer from a press to its release, and has the pointer to itself meanwhile.
/// A button that overlaps it takes the press instead. Points are on the screen.
class DragArea {
public:
    DragArea() = default;
    DragArea(const DragArea&) = delete;
    DragArea& operator=(const DragArea&) = delete;
    virtual ~DragArea() = default;

    /// False while hidden.
    [[nodiscard]] virtual bool Contains(Engine::Vec2 screen) const = 0;

    virtual void BeginDrag(Engine::Vec2 screen) = 0;
    virtual void Drag(Engine::Vec2 screen) = 0;
    virtual void EndDrag(Engine::Vec2 screen) = 0;
    /// The pointer was taken away without a release. Also called when no drag is running.
    virtual void Cancel() = 0;

    virtual void SetHovered(bool /*hovered*/) {}
    /// The first say on the wheel while its page is shown; true keeps the notches from the page.
    virtual bool TakeWheel(int /*notches*/) { return false; }
};

} // namespace Noruk::Game
