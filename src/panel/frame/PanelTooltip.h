#pragma once

#include "panel/kit/Drawn.h"
#include "ui/UiButton.h"

namespace Noruk::Game {

/// The box that explains a button. It opens toward the middle of the panel and keeps clear of the tabs and the footer.
class PanelTooltip {
public:
    explicit PanelTooltip(Engine::Node& root);

    /// Shows the button's tooltip, or hides when it has none.
    void ShowFor(const UiButton& button);
    void Hide() { _box.SetActive(false); }

    [[nodiscard]] bool Contains(Engine::Vec2 screen) const { return _box.IsVisible() && _box.Contains(screen); }

private:
    [[nodiscard]] Engine::Vec2 Measure() const;
    void PlaceBeside(const Engine::Node& target);

    Engine::Node& _root;
    Engine::Node& _box;
    Engine::Label& _text;
    Drawn<std::string, Engine::Rect, Engine::Vec2> _drawn;
};

} // namespace Noruk::Game
