#pragma once

#include "stage/actors/Stature.h"
#include "stage/scene/StageLayout.h"

namespace Noruk::Game {

/// The monster that a press hit, as effects and drops need it.
struct StruckMonster {
    double World = 0;
    Stature Size;
    bool IsElite = false;

    [[nodiscard]] float Bottom() const { return StageLayout::GroundY - static_cast<float>(Size.FootMargin); }
    [[nodiscard]] float MiddleY() const { return Bottom() + Size.FrameSize / 2; }
};

} // namespace Noruk::Game
