#pragma once

#include "engine/canvas/Image.h"
#include "stage/drops/LootDrop.h"
#include "stage/scene/SceneFrame.h"
#include "ui/SheetLibrary.h"

#include <array>

namespace Noruk::Game {

/// Eggs that hop out of a killed monster and sail over to the hero.
class EggDropLayer {
public:
    EggDropLayer(Engine::Node& layer, SheetLibrary& sheets);

    /// With too many on the way, the oldest vanishes.
    void Drop(const LootDrop& drop);
    void Tick(const SceneFrame& frame);

    [[nodiscard]] bool IsActive() const { return CountTaken(_eggs) > 0; }

private:
    Sheet _frames;
    std::array<Engine::Image*, MaxDrops> _images;
    std::array<Engine::Image*, MaxDrops> _glints;
    DropSlots<LootDrop> _eggs;
};

} // namespace Noruk::Game
