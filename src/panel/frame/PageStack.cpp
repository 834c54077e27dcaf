#include "panel/frame/PageStack.h"

#include "panel/kit/Elements.h"

#include <algorithm>

namespace Noruk::Game {

namespace {

constexpr float Top = 82;
constexpr float SideMargin = 12;

} // namespace

PageStack::PageStack(Engine::Node& root) : _content(AddLayer(root, "Content")) {
    for (int number = 0; number < PanelTabCount; ++number) {
        const auto tab = static_cast<PanelTab>(number);
        AddSlot(tab, "Page" + TabId(tab));
    }
    AddSlot(PanelOverlay::Settings, "WindowSettings");
    AddSlot(PanelOverlay::Spec, "PageSpec");
    Fit(root.Width());
}

std::size_t PageStack::IndexOf(PanelView view) {
    if (const auto* tab = std::get_if<PanelTab>(&view)) {
        return static_cast<std::size_t>(*tab);
    }
    return PanelTabCount + static_cast<std::size_t>(std::get<PanelOverlay>(view));
}

void PageStack::AddSlot(PanelView view, std::string name) {
    Engine::Node& layer = AddLayer(_content, std::move(name));
    layer.SetActive(Shows(view));
    _slots[IndexOf(view)] = {&layer, &_blank};
}

void PageStack::Attach(PanelView view, PanelPage& page) {
    _slots[IndexOf(view)].Page = &page;
    page.SetWidth(_width);
}

void PageStack::Show(PanelView view) {
    if (!Shows(view)) {
        Page(_shown).OnLeft();
        Layer(_shown).SetActive(false);
        _shown = view;
        Layer(_shown).SetActive(true);
    }
    Page(view).OnChosen();
}

void PageStack::Fit(float panelWidth) {
    _width = std::clamp(panelWidth - 2 * SideMargin, PanelPage::MinWidth, PanelPage::MaxWidth);
    Spot::TopCenter(Top, _width, PanelPage::Height).ApplyTo(_content);
    for (const Slot& slot : _slots) {
        slot.Page->SetWidth(_width);
    }
}

} // namespace Noruk::Game
