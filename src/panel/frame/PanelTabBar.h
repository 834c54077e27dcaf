#pragma once

#include "panel/frame/TabButton.h"

#include <vector>

namespace Noruk::Game {

/// The row of six tabs. Each is as wide as its name needs, and all share one font size where they can.
class PanelTabBar {
public:
    PanelTabBar(Engine::Node& root, ButtonRegistry& buttons, const TabButton::ClickHandler& onClick);

    void Layout(float panelWidth, float contentWidth);
    /// A wide panel shows the count on the Box tab.
    void SetBoxes(int boxes);
    void Follow(const PageStack& pages);

private:
    [[nodiscard]] float SharedFontSize();
    void Relabel(const TabButton& tab);

    Engine::Node& _bar;
    std::vector<TabButton> _tabs;
    float _totalUnits = 0;
    float _unitWidth = 0;
    float _fontSize = 0;
    bool _showsBoxes = false;
    int _boxes = 0;
};

} // namespace Noruk::Game
