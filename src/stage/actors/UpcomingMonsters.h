#pragma once

#include "core/Adventure.h"
#include "stage/actors/MonsterFigure.h"

#include <vector>

namespace Noruk::Game {

/// The monsters that wait further down the road, as far as the stage is wide.
class UpcomingMonsters {
public:
    UpcomingMonsters(Engine::Node& layer, MonsterSheets& sheets);

    /// `currentX` is where the monster before them stands.
    void Show(const Core::Adventure& adventure, float currentX, const SceneFrame& frame);
    void Clear();

private:
    std::vector<MonsterFigure> _figures;
};

} // namespace Noruk::Game
