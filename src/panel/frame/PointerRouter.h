#pragma once

#include "panel/frame/PageStack.h"
#include "panel/frame/PanelTooltip.h"
#include "panel/kit/PanelContext.h"

namespace Noruk::Game {

/// Decides who has the pointer inside the open panel: the tooltip, then the buttons, then the shown page's drag area.
/// It keeps the hover, the press and the drag, and opens the tooltip over a button on which the pointer rests. Once a
/// button has been pressed its tooltip stays shut until the pointer leaves it, so that it never covers what the click
/// opened.
class PointerRouter {
public:
    PointerRouter(const Engine::Node& root, const PanelContext& context, const PageStack& pages, PanelTooltip& tooltip);

    /// While `blocked` answers true, as it does during a card that must play out, the pointer reaches nothing.
    void BlockWhile(std::function<bool()> blocked) { _blocked = std::move(blocked); }

    /// True when something in the panel took the press.
    bool Down(Engine::Vec2 screen);
    void Move(Engine::Vec2 screen, bool inside);
    void Up(Engine::Vec2 screen, bool inside);
    void Wheel(int notches);
    /// Lets go of everything without a click. Call it before what is under the pointer moves or hides.
    void Clear();

    void TickTooltip(double now);
    [[nodiscard]] std::string_view HoveredHint() const;
    /// The panel is open and the point is on it.
    [[nodiscard]] bool IsOverPanel(Engine::Vec2 screen) const { return _root.IsActive() && _root.Contains(screen); }

private:
    [[nodiscard]] bool IsBlocked() const { return _root.IsActive() && _blocked && _blocked(); }
    [[nodiscard]] PanelPage& ShownPage() const { return _pages.Page(_pages.Shown()); }
    void Press(UiButton& button, Engine::Vec2 screen);
    void CancelPressIfDrifted(Engine::Vec2 screen);
    void Hover(UiButton* button);

    const Engine::Node& _root;
    const PanelContext& _context;
    const PageStack& _pages;
    PanelTooltip& _tooltip;
    std::function<bool()> _blocked;

    UiButton* _hovered = nullptr;
    double _hoverSince = 0;
    bool _hoverPressed = false; ///< The hovered button has been pressed since the pointer came onto it.
    UiButton* _pressed = nullptr;
    Engine::Vec2 _pressOrigin;
    bool _pressCanceled = false;
    DragArea* _dragged = nullptr;
};

} // namespace Noruk::Game
