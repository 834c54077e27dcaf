#pragma once

#include "panel/kit/ButtonRegistry.h"

namespace Noruk::Game {

/// A shaded row that offers one thing: a "Title" over a "Detail", and a primary button at the right end.
/// Add a rail, an icon or a bar to `Rect`.
struct ActionRow {
    struct Layout {
        Spot At;
        float TextLeft = 10;
        float DetailTop = 17;
        float ButtonTop = 3;
        Engine::Vec2 ButtonSize{64, 25};
    };

    ActionRow(Engine::Node& parent, std::string name, const Layout& layout, ButtonRegistry& buttons,
              std::string buttonName, std::function<void()> onClick);

    Engine::Node& Rect;
    Engine::Label& Title;
    Engine::Label& Detail;
    UiButton& Button;
};

} // namespace Noruk::Game
