#pragma once

#include "panel/frame/PageStack.h"
#include "panel/frame/PanelFooter.h"
#include "panel/frame/PanelHeader.h"
#include "panel/frame/PanelTabBar.h"
#include "panel/frame/PanelTooltip.h"
#include "panel/frame/PointerRouter.h"

namespace Noruk::Core {
class Adventure;
}

namespace Noruk::Game {

/// Everything around the pages: whether the panel is open, which view it shows, and the parts that follow from that.
/// It knows pages only as `PanelPage`.
class PanelFrame {
public:
    /// Starts closed, on the Box tab.
    PanelFrame(Engine::Node& root, SheetLibrary& sheets, const PanelEvents& events, std::function<double()> clock);
    PanelFrame(const PanelFrame&) = delete;
    PanelFrame& operator=(const PanelFrame&) = delete;

    [[nodiscard]] const PanelContext& Context() const { return _context; }
    [[nodiscard]] PageStack& Pages() { return _pages; }
    [[nodiscard]] PointerRouter& Pointer() { return _pointer; }

    /// The subtitle follows the adventure from now on.
    void BindAdventure(const Core::Adventure& adventure) { _adventure = &adventure; }
    void SetGold(std::int64_t stacks) { _header.SetGold(stacks); }
    void ShowFeedback(std::string_view message);
    /// For a change in what the driver hands the panel; see `PanelFooter::ShowNews`.
    void ShowNews(std::string_view message);

    [[nodiscard]] bool IsOpen() const { return _root.IsActive(); }
    /// Closing is refused while pinned.
    void SetOpen(bool open);
    [[nodiscard]] bool Pinned() const { return _pinned; }
    void Pin();

    [[nodiscard]] PanelTab ActiveTab() const { return _activeTab; }
    [[nodiscard]] bool IsShowing(PanelView view) const { return IsOpen() && _pages.Shows(view); }
    void Show(PanelView view);

    /// Lays everything out again if the root's width has changed.
    void FollowWidth();
    /// Without `followsGame`, the header and the tabs follow only a change of the page shown.
    void Tick(int boxes, bool followsGame);

private:
    /// Shows the view or, when it is shown already, goes back to a tab.
    void Toggle(PanelView view, PanelTab back) { Show(_pages.Shows(view) ? back : view); }
    void FollowPages();

    Engine::Node& _root;
    ButtonRegistry _buttons;
    PanelContext _context;

    // In drawing order.
    PanelHeader _header;
    PanelTabBar _tabBar;
    PageStack _pages;
    PanelFooter _footer;
    PanelTooltip _tooltip;

    PointerRouter _pointer;
    const Core::Adventure* _adventure = nullptr;
    PanelTab _activeTab = PanelTab::Box;
    PanelTab _lastBarTab = PanelTab::Box;
    bool _pinned = false;
    Drawn<float, bool> _drawnLayout;
    Drawn<PanelView> _followedView;
};

} // namespace Noruk::Game
