#include "panel/frame/PanelTabBar.h"

#include "base/Text.h"
#include "core/L.h"
#include "panel/kit/Elements.h"
#include "ui/Markup.h"

#include <algorithm>
#include <cmath>

namespace Noruk::Game {

namespace {

constexpr float Top = 42;
constexpr float Height = 32;
constexpr float MinSideInset = 6;
constexpr float TabInset = 1;
constexpr float FontSize = 16;
constexpr float BoxCountMinWidth = 480;
constexpr int MaxBoxCount = 99;

/// A tab's share of the bar. A full-width letter is one unit; Korean names simply come as short or long.
float TabUnits(PanelTab tab) {
    constexpr char32_t FirstFullWidth = 0x3000;
    float units = 0;
    for (const char32_t letter : Base::ToUtf32(TabName(tab))) {
        units += letter < FirstFullWidth ? 0.55F : 1;
    }
    if (L::IsKorean()) {
        return units > 2.05F ? 2 : 1;
    }
    return std::max(units, 1.0F);
}

} // namespace

PanelTabBar::PanelTabBar(Engine::Node& root, ButtonRegistry& buttons, const TabButton::ClickHandler& onClick)
    : _bar(AddLayer(root, "TabBar")) {
    for (const PanelTab tab : BarTabs) {
        _totalUnits += TabUnits(tab);
    }
    float units = 0;
    for (const PanelTab tab : BarTabs) {
        const float from = units / _totalUnits;
        units += TabUnits(tab);
        const TabButton& added = _tabs.emplace_back(_bar, buttons, tab, onClick);
        Spot::Inset(TabInset, 0, TabInset, 0).Between(from, units / _totalUnits).ApplyTo(added.Button().Rect());
    }
}

void PanelTabBar::Layout(float panelWidth, float contentWidth) {
    const float side = std::max(MinSideInset, (panelWidth - contentWidth) / 2 - MinSideInset);
    Spot::Row(side, side, Top, Height).ApplyTo(_bar);
    _unitWidth = (panelWidth - 2 * side) / _totalUnits;
    _fontSize = std::clamp(std::floor(SharedFontSize()), SmallestFontSize, FontSize);
    _showsBoxes = panelWidth >= BoxCountMinWidth;
    for (const TabButton& tab : _tabs) {
        Relabel(tab);
    }
}

float PanelTabBar::SharedFontSize() {
    if (L::IsKorean()) {
        return (_unitWidth - 6) / 2; // Two letters a unit.
    }
    float size = FontSize;
    for (const TabButton& tab : _tabs) {
        tab.Button().SetFontSize(FontSize);
        const float preferred = tab.Button().PreferredWidthOf(TabName(tab.Tab()));
        if (preferred > 0) {
            size = std::min(size, (TabUnits(tab.Tab()) * _unitWidth - 8) * FontSize / preferred);
        }
    }
    return size;
}

void PanelTabBar::SetBoxes(int boxes) {
    if (boxes != _boxes) {
        _boxes = boxes;
        Relabel(_tabs.front());
    }
}

void PanelTabBar::Relabel(const TabButton& tab) {
    std::string label = TabName(tab.Tab());
    if (tab.Tab() == PanelTab::Box && _showsBoxes && _boxes > 0) {
        label += " " + Markup::Size(12, _boxes > MaxBoxCount ? "99+" : std::to_string(_boxes));
    }
    tab.Button().SetLabel(label);
    tab.Button().FitFontSize(_fontSize, TabUnits(tab.Tab()) * _unitWidth - 2 * TabInset, SmallestFontSize);
}

void PanelTabBar::Follow(const PageStack& pages) {
    for (TabButton& tab : _tabs) {
        tab.Follow(pages);
    }
}

} // namespace Noruk::Game
