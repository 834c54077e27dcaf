#pragma once

#include "stage/actors/MonsterFigure.h"

namespace Noruk::Game {

/// A monster that the model has already killed. It stands until the killing blow is seen to land, then blinks away.
class MonsterGhost {
public:
    MonsterGhost(Engine::Node& layer, MonsterSheets& sheets) : _figure("Ghost", layer, sheets) {}

    /// Takes the place of the ghost before it.
    void ShowDeath(const Core::MonsterInfo& monster, double world, double start);
    /// `flinch` is how far a hit has just knocked it aside.
    void Tick(const SceneFrame& frame, float flinch);

    [[nodiscard]] bool IsActive() const { return _figure.Monster() != nullptr; }
    [[nodiscard]] bool AwaitsDeath(double now) const { return IsActive() && now < _start; }

private:
    MonsterFigure _figure;
    double _world = 0;
    double _start = 0;
};

} // namespace Noruk::Game
