#include "stage/actors/UpcomingMonsters.h"

#include "stage/scene/WorldScroll.h"

namespace Noruk::Game {
namespace {

constexpr int Count = 12;
/// No monster reaches further than this from its middle.
constexpr float MaxHalfWidth = 64;
/// Seconds between neighbours' idle loops, so that the row does not move as one.
constexpr double LoopOffset = 0.37;

} // namespace

UpcomingMonsters::UpcomingMonsters(Engine::Node& layer, MonsterSheets& sheets) {
    _figures.reserve(Count);
    for (int index = 0; index < Count; ++index) {
        _figures.emplace_back("Upcoming" + std::to_string(index), layer, sheets);
    }
}

void UpcomingMonsters::Show(const Core::Adventure& adventure, float currentX, const SceneFrame& frame) {
    const auto spacing = static_cast<float>(WorldScroll::WorldAt(adventure.StepsBetweenMonsters()));
    for (int ahead = 1; ahead <= Count; ++ahead) {
        MonsterFigure& figure = _figures[ahead - 1];
        const float x = currentX + spacing * static_cast<float>(ahead);
        if (spacing <= 0 || x - MaxHalfWidth >= frame.Size.X) {
            figure.Become(nullptr);
            continue;
        }
        figure.Become(&adventure.UpcomingMonster(ahead));
        figure.Show(figure.IdleFrame(frame.Now + LoopOffset * ahead), {x, StageLayout::GroundY}, frame);
    }
}

void UpcomingMonsters::Clear() {
    for (MonsterFigure& figure : _figures) {
        figure.Become(nullptr);
    }
}

} // namespace Noruk::Game
