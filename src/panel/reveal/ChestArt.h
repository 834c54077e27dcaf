#pragma once

#include "ui/SheetLibrary.h"

namespace Noruk::Game {

/// The panel's large chest. A pose that is missing falls back on the closed one; without that, all are empty.
struct ChestArt {
    explicit ChestArt(SheetLibrary& sheets);

    Engine::Sprite Closed;
    Engine::Sprite Strained;
    Engine::Sprite Open;
};

} // namespace Noruk::Game
