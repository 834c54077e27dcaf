#include "panel/frame/TabButton.h"

#include "panel/kit/Elements.h"

namespace Noruk::Game {

TabButton::TabButton(Engine::Node& parent, ButtonRegistry& buttons, PanelTab tab, const ClickHandler& onClick)
    : _tab(tab),
      _button(buttons.Add(parent, "Tab" + TabId(tab),
                          {.Kind = IsHeaderTab(tab) ? UiButton::Kind::Link : UiButton::Kind::Tab,
                           .Label = TabName(tab),
                           .OnClick = [onClick, tab] { onClick(tab); }})),
      _ready(AddReadyDot(_button.Rect(), IsHeaderTab(tab) ? 1 : 4)) {}

void TabButton::Follow(const PageStack& pages) {
    const std::string& reminder = pages.Page(_tab).Reminder();
    _button.SetSelected(pages.Shows(_tab));
    _button.SetHint(reminder);
    _ready.SetActive(!reminder.empty());
}

} // namespace Noruk::Game
