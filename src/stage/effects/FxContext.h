#pragma once

#include "engine/canvas/Color.h"

namespace Noruk::Game {

/// Where the hero and the enemy were when an effect was played, in stage pixels.
struct FxContext {
    float HeroLeft = 0;
    float HeroTop = 0;
    float HeroSize = 0;    ///< of the hero's square frame
    double EnemyWorld = 0; ///< along the road, so that effects on the enemy scroll away with it
    float EnemyBottom = 0;
    float EnemyHeight = 0;
    float EnemyScale = 1; ///< larger for an elite
    float StageTop = 0;
    Engine::Color Tint; ///< of the mask

    /// The pixels in one hero unit.
    [[nodiscard]] float Unit() const { return HeroSize / 256; }
};

} // namespace Noruk::Game
