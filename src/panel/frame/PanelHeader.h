#pragma once

#include "panel/frame/TabButton.h"
#include "panel/kit/Drawn.h"

#include <cstdint>
#include <vector>

namespace Noruk::Game {

/// The panel's top strip: where the hero is, the wallet, the three link tabs, the two overlay buttons and the close
/// button. The buttons take the room they need from the right, and the subtitle makes do with the rest.
class PanelHeader {
public:
    struct Actions {
        TabButton::ClickHandler ToggleTab;
        std::function<void(PanelOverlay)> ToggleOverlay;
        std::function<void()> Close;
    };

    PanelHeader(Engine::Node& root, ButtonRegistry& buttons, const Actions& actions);

    void Layout(float panelWidth);
    /// The other buttons take its room at the next `Layout`.
    void HideCloseButton() { _close.Rect().SetActive(false); }

    void SetProgress(int level, int stage, int recommendedStage);
    void SetGold(std::int64_t stacks);
    void Follow(const PageStack& pages);

private:
    Engine::Node& _strip;
    Engine::Label& _subtitle;
    Engine::Label& _wallet;
    UiButton& _close;
    UiButton& _settings;
    UiButton& _spec;
    std::vector<TabButton> _links;
    Drawn<int, int, int> _drawnProgress;
    Drawn<std::int64_t> _drawnGold;
    Drawn<PanelView> _drawnView;
};

} // namespace Noruk::Game
