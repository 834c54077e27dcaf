#include "panel/kit/ButtonRegistry.h"

#include "panel/kit/Elements.h"

#include <algorithm>

namespace Noruk::Game {

UiButton& ButtonRegistry::Add(Engine::Node& parent, std::string name, ButtonSpec spec) {
    UiButton& button =
        _buttons.emplace_back(std::move(name), parent, spec.Kind, spec.Size, spec.Label, std::move(spec.OnClick));
    spec.At.ApplyTo(button.Rect());
    button.SetTooltip(spec.Tooltip);
    PanelUi::FitLine(button.LabelNode(), SmallestFontSize);
    return button;
}

UiButton* ButtonRegistry::At(Engine::Vec2 screen) {
    const auto hit = std::find_if(_buttons.rbegin(), _buttons.rend(),
                                  [screen](const UiButton& button) { return button.Contains(screen); });
    return hit == _buttons.rend() ? nullptr : &*hit;
}

} // namespace Noruk::Game
