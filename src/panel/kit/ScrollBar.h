#pragma once

#include "panel/kit/Elements.h"

namespace Noruk::Game {

/// Which rows of a list are in view, and the thin bar that shows it along the parent's right edge. The bar appears
/// only when the list is longer than the view.
class ScrollBar {
public:
    /// What rows leave free on their right.
    static constexpr float Room = 6;

    /// The list starts `top` below the parent's top and ends at its bottom.
    ScrollBar(Engine::Node& parent, float top, int visibleRows);

    /// The index of the item in the top row.
    [[nodiscard]] int First() const { return _first; }
    [[nodiscard]] int Count() const { return _count; }

    /// Stays where it is, as far as the new length allows.
    void SetCount(int count);
    /// Stops at either end. True when the view moved.
    bool Scroll(int rows);
    void Rewind() { MoveTo(0); }

private:
    void MoveTo(int first);

    Engine::Image& _track;
    Engine::Image& _thumb;
    int _visibleRows;
    int _count = 0;
    int _first = 0;
};

} // namespace Noruk::Game
