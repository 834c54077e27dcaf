#pragma once

#include "panel/frame/PageStack.h"
#include "panel/kit/ButtonRegistry.h"

namespace Noruk::Game {

/// The button of one tab, in the bar or in the header, with its ready dot.
class TabButton {
public:
    using ClickHandler = std::function<void(PanelTab)>;

    TabButton(Engine::Node& parent, ButtonRegistry& buttons, PanelTab tab, const ClickHandler& onClick);

    [[nodiscard]] PanelTab Tab() const { return _tab; }
    [[nodiscard]] UiButton& Button() const { return _button; }

    /// Shows whether its page is the one in view, and that page's reminder.
    void Follow(const PageStack& pages);

private:
    PanelTab _tab;
    UiButton& _button;
    Engine::Image& _ready;
};

} // namespace Noruk::Game
