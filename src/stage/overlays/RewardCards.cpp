#include "stage/overlays/RewardCards.h"

namespace Noruk::Game {

void RewardCards::Tick(double now, Engine::Vec2 area, bool stageIsFree) {
    _pet.Tick(now, area);
    _hatch.Tick(now, area);
    if (stageIsFree && !IsShowing() && !_hatches.empty()) {
        _hatch.Play(_hatches.front(), now);
        _hatches.pop();
        _hatch.Tick(now, area);
    }
}

} // namespace Noruk::Game
