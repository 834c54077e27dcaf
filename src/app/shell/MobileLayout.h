#pragma once

#include "engine/canvas/Geometry.h"

namespace Noruk::Game {

/// The portrait screen: the stage on top, the panel below it, and whatever is left for rubbing.
struct MobileLayout {
    /// A larger scale is given up when it would leave the rub zone less than this.
    static constexpr float MinZoneHeight = 96;

    int Scale = 1;      ///< Pixels to a canvas unit.
    Engine::Rect Frame; ///< The safe area, in canvas units; the other three lie inside it.
    Engine::Rect Stage;
    Engine::Rect Panel;
    Engine::Rect Zone;

    [[nodiscard]] static MobileLayout Compute(int screenWidth, const Engine::Rect& safeArea, int baseWidth,
                                              int baseHeight, int panelHeight, float frame);
};

} // namespace Noruk::Game
