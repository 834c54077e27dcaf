#include "panel/frame/PanelFrame.h"

#include "core/Adventure.h"
#include "panel/kit/Elements.h"

namespace Noruk::Game {

PanelFrame::PanelFrame(Engine::Node& root, SheetLibrary& sheets, const PanelEvents& events,
                       std::function<double()> clock)
    : _root(root),
      _context{.Buttons = _buttons,
               .Sheets = sheets,
               .Events = events,
               .Feedback = [this](std::string_view message) { ShowFeedback(message); },
               .Clock = std::move(clock)},
      _header(root, _buttons,
              {.ToggleTab = [this](PanelTab tab) { Toggle(tab, _lastBarTab); },
               .ToggleOverlay = [this](PanelOverlay overlay) { Toggle(overlay, _activeTab); },
               .Close = [this] { SetOpen(false); }}),
      _tabBar(root, _buttons, [this](PanelTab tab) { Show(tab); }),
      _pages(root),
      _footer(root),
      _tooltip(root),
      _pointer(root, _context, _pages, _tooltip) {
    AddImage(root, "Background", {}, PanelUi::Background).SendToBack();
    root.SetClipsChildren(true);
    root.SetActive(false);
    FollowWidth();
    FollowPages();
}

void PanelFrame::ShowFeedback(std::string_view message) {
    _footer.ShowFeedback(message, _context.Clock());
    _tooltip.Hide();
}

void PanelFrame::ShowNews(std::string_view message) {
    if (_footer.ShowNews(message, _context.Clock())) {
        _tooltip.Hide();
    }
}

void PanelFrame::SetOpen(bool open) {
    if (open == IsOpen() || (!open && _pinned)) {
        return;
    }
    _root.SetActive(open);
    if (!open) {
        _pointer.Clear();
        _pages.Page(_pages.Shown()).OnLeft();
    }
    _context.Events.OpenChanged.Raise(open);
}

void PanelFrame::Pin() {
    _pinned = true;
    _header.HideCloseButton();
}

void PanelFrame::Show(PanelView view) {
    _pointer.Clear();
    _footer.EndFeedback();
    if (const auto* tab = std::get_if<PanelTab>(&view)) {
        _activeTab = *tab;
        _lastBarTab = IsHeaderTab(*tab) ? _lastBarTab : *tab;
    }
    _pages.Show(view);
    FollowPages();
}

void PanelFrame::FollowWidth() {
    const float width = _root.Width();
    if (_drawnLayout.Update(width, _pinned)) {
        _pointer.Clear();
        _pages.Fit(width);
        _tabBar.Layout(width, _pages.Width());
        _header.Layout(width);
    }
}

void PanelFrame::FollowPages() {
    _header.Follow(_pages);
    _tabBar.Follow(_pages);
}

void PanelFrame::Tick(int boxes, bool followsGame) {
    FollowWidth();
    if (followsGame) {
        _tabBar.SetBoxes(boxes);
        // The news that the next following frame finds may be of what was told in a frame that did not follow.
        _footer.EndFrame();
    }
    if (!IsOpen()) {
        return;
    }
    const double now = _context.Clock();
    _pages.Page(_pages.Shown()).Tick(now);
    if (followsGame && _adventure) {
        _header.SetProgress(_adventure->PlayerLevel(), _adventure->State().Stage, _adventure->RecommendedStage());
    }
    if (const bool shownChanged = _followedView.Update(_pages.Shown()); followsGame || shownChanged) {
        FollowPages();
    }
    _footer.Tick(now, _pointer.HoveredHint());
    _pointer.TickTooltip(now);
}

} // namespace Noruk::Game
