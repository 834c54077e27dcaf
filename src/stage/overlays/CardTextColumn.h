#pragma once

#include "stage/kit/Draw.h"

namespace Noruk::Game {

/// The texts beside a card's reward: one under the other, equally wide, fading in together.
struct CardTextColumn {
    float X = 0;
    float Width = 0;
    float Alpha = 0;

    void Show(Engine::Visual& row, float y, float height, Engine::Color color) const {
        Draw::Show(row, {X, y, Width, height}, color.WithAlpha(Alpha));
    }
};

} // namespace Noruk::Game
