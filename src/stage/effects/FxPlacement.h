#pragma once

#include "stage/defs/FxCue.h"
#include "stage/effects/FxContext.h"

namespace Noruk::Game {

/// The geometry of one cue in one frame: its anchor rule turned into a rectangle on the stage.
class FxPlacement {
public:
    struct Quad {
        Engine::Rect Bounds;
        float WidthShown = 1; ///< the share of the frame, from its left, that a beam cut short still shows
    };

    /// `enemyX` is where the context's enemy is on the screen by now. Cue and context must outlive the placement.
    FxPlacement(const FxCue& cue, const FxContext& context, float enemyX);

    /// The size is in whole pixels, and may be empty.
    [[nodiscard]] Quad At(float age, float life, Engine::Vec2 frameSize) const;

private:
    /// From the top-left corner of the hero's frame, with y downward.
    [[nodiscard]] Engine::Vec2 OnHero(Engine::Vec2 units) const;
    /// `height` runs from 0 at the enemy's lower edge to 1 at its top.
    [[nodiscard]] Engine::Vec2 OnEnemy(float height, Engine::Vec2 units, float scale = 1) const;

    [[nodiscard]] Engine::Vec2 Position(float age, float life, float frameHeight) const;
    [[nodiscard]] Engine::Vec2 Flying(Engine::Vec2 target, float age, float life) const;
    [[nodiscard]] Engine::Vec2 Zigzagging(Engine::Vec2 target, float age) const;
    [[nodiscard]] Engine::Vec2 OnPath(Engine::Vec2 target, float progress, float arc) const;
    [[nodiscard]] Engine::Vec2 Falling(float age, float frameHeight) const;
    [[nodiscard]] float BeamLength(float startX, float fullWidth) const;

    const FxCue& _cue;
    const FxContext& _context;
    float _enemyX;
};

} // namespace Noruk::Game
