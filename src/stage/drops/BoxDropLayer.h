#pragma once

#include "engine/canvas/Image.h"
#include "stage/drops/LootDrop.h"
#include "stage/scene/SceneFrame.h"
#include "ui/SheetLibrary.h"

#include <array>
#include <optional>

namespace Noruk::Game {

/// Weapon boxes on their way to the counter: they pop out, land and rattle until the hero reaches them or they tire
/// of waiting, and then fly up to the HUD.
class BoxDropLayer {
public:
    BoxDropLayer(Engine::Node& layer, SheetLibrary& sheets);

    /// With too many on the way, the oldest arrives at once.
    void Drop(const LootDrop& drop);
    void Tick(const SceneFrame& frame, Engine::Vec2 hudTarget);

    /// Boxes that the player owns but the counter should not show yet.
    [[nodiscard]] int InFlight() const { return CountTaken(_boxes); }
    [[nodiscard]] bool IsActive() const { return InFlight() > 0; }

private:
    struct Flight {
        double Start = 0;
        Engine::Vec2 From;
    };

    struct Box : LootDrop {
        std::optional<Flight> Flying;
    };

    void Fall(Box& box, Engine::Image& image, const SceneFrame& frame) const;

    Sheet _frames;
    std::array<Engine::Image*, MaxDrops> _images;
    DropSlots<Box> _boxes;
};

} // namespace Noruk::Game
