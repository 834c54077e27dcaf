#pragma once

#include "panel/kit/Spot.h"
#include "ui/UiButton.h"

#include <deque>
#include <functional>
#include <string>

namespace Noruk::Game {

struct ButtonSpec {
    Spot At;
    UiButton::Kind Kind = UiButton::Kind::Push;
    float Size = 12;
    std::string Label;
    std::string Tooltip;
    std::function<void()> OnClick;
};

/// Makes and owns every button of the panel; only these take the pointer. A button lives as long as the registry.
class ButtonRegistry {
public:
    /// A label that is too long, as translations can be, shrinks before it is cut.
    UiButton& Add(Engine::Node& parent, std::string name, ButtonSpec spec);

    /// The visible button at a point of the screen. Where two overlap, the one added later wins.
    [[nodiscard]] UiButton* At(Engine::Vec2 screen);

private:
    std::deque<UiButton> _buttons;
};

} // namespace Noruk::Game
