#pragma once

#include "engine/canvas/Geometry.h"
#include "stage/scene/StageLayout.h"

namespace Noruk::Game {

/// What everything on the stage needs to know to place itself in one frame.
struct SceneFrame {
    double Now = 0;
    double World = 0; ///< the point of the road that is shown at the contact point
    Engine::Vec2 Size;
    bool Held = false; ///< a banner has taken the monsters' place
    bool Walking = false;
    double WalkPhase = 0; ///< frames of the hero's walk cycle since the start

    [[nodiscard]] float ScreenX(double world) const {
        return static_cast<float>(world - World) + StageLayout::ContactX;
    }
};

} // namespace Noruk::Game
