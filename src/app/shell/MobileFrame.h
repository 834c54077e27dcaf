#pragma once

#include "app/shell/MobileLayout.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"

namespace Noruk::Game {

/// The portrait screen's three sheets of paper, on ink. The canvas owns them.
struct MobileFrame {
    Engine::Image& Stage;
    Engine::Image& Panel;
    Engine::Image& Zone;

    /// Also sets the canvas's scale.
    [[nodiscard]] static MobileFrame Build(Engine::Canvas& canvas, const MobileLayout& layout);
};

} // namespace Noruk::Game
