#pragma once

#include "engine/canvas/Node.h"
#include "panel/PanelTab.h"
#include "panel/kit/PanelPage.h"

#include <array>
#include <variant>

namespace Noruk::Game {

/// The pages that have no tab, and take the tabs' place while they are shown.
enum class PanelOverlay { Settings, Spec };

/// Something that can fill the content area.
using PanelView = std::variant<PanelTab, PanelOverlay>;

/// The panel's content area: one layer for each view, of which exactly one is active.
class PageStack {
public:
    /// Starts on the Box tab.
    explicit PageStack(Engine::Node& root);

    [[nodiscard]] Engine::Node& Content() const { return _content; }
    [[nodiscard]] Engine::Node& Layer(PanelView view) const { return *_slots[IndexOf(view)].Layer; }
    /// A view without a page of its own has a blank one.
    [[nodiscard]] PanelPage& Page(PanelView view) const { return *_slots[IndexOf(view)].Page; }

    /// Hands the view to the page that was built in its layer. The page must last while the stack is used.
    void Attach(PanelView view, PanelPage& page);

    [[nodiscard]] PanelView Shown() const { return _shown; }
    [[nodiscard]] bool Shows(PanelView view) const { return _shown == view; }
    void Show(PanelView view);

    [[nodiscard]] float Width() const { return _width; }
    /// Centres the area in a panel that wide, and tells every page.
    void Fit(float panelWidth);

private:
    static constexpr std::size_t ViewCount = PanelTabCount + 2;

    struct Slot {
        Engine::Node* Layer = nullptr;
        PanelPage* Page = nullptr;
    };

    [[nodiscard]] static std::size_t IndexOf(PanelView view);
    void AddSlot(PanelView view, std::string name);

    Engine::Node& _content;
    PanelPage _blank;
    std::array<Slot, ViewCount> _slots;
    PanelView _shown = PanelTab::Box;
    float _width = PanelPage::MinWidth;
};

} // namespace Noruk::Game
