#pragma once

#include "panel/kit/ButtonRegistry.h"

#include <functional>

namespace Noruk::Game {

/// Which page of a list is in view, with the "Previous" and "Next" buttons and the "Page" caption along the bottom of
/// the parent. An empty list has one page.
class Pager {
public:
    enum class Look {
        Grid, ///< Wide arrows with tooltips; the caption counts the items too.
        List, ///< Small push buttons around "2 / 3".
    };

    /// `onTurn` runs after `Turn`, or one of the buttons, has changed the page.
    Pager(Engine::Node& parent, ButtonRegistry& buttons, Look look, int pageSize, std::function<void()> onTurn);
    Pager(const Pager&) = delete;
    Pager& operator=(const Pager&) = delete;

    /// The layer of the buttons and the caption: hide it.
    [[nodiscard]] Engine::Node& Rect() const { return _root; }

    [[nodiscard]] int PageSize() const { return _pageSize; }
    /// The index of the page's first item.
    [[nodiscard]] int First() const { return _page * _pageSize; }
    /// How many items this page holds.
    [[nodiscard]] int ItemsShown() const;

    /// Stays on its page, as far as the new length allows.
    void SetCount(int count);
    /// Keeps the first item in view.
    void SetPageSize(int pageSize);
    /// Goes to the page that holds the item, or to the nearest one.
    void ShowItem(int index);
    /// Stops at either end.
    void Turn(int pages);

private:
    UiButton& AddArrow(ButtonRegistry& buttons, int direction);
    [[nodiscard]] int PageCount() const;
    void ShowPage(int page);

    Look _look;
    int _pageSize;
    int _count = 0;
    int _page = 0;
    std::function<void()> _onTurn;
    Engine::Node& _root;
    UiButton& _previous;
    UiButton& _next;
    Engine::Label& _caption;
};

} // namespace Noruk::Game
