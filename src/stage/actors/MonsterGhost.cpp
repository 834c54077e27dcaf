#include "stage/actors/MonsterGhost.h"

#include "stage/kit/Timeline.h"

namespace Noruk::Game {
namespace {

constexpr float DeathSeconds = 0.5F;
constexpr float BlinkInterval = 0.07F;

} // namespace

void MonsterGhost::ShowDeath(const Core::MonsterInfo& monster, double world, double start) {
    _figure.Become(&monster);
    _world = world;
    _start = start;
}

void MonsterGhost::Tick(const SceneFrame& frame, float flinch) {
    const float t = Timeline::Age(frame.Now, _start);
    if (t >= DeathSeconds || _figure.Frames().IsEmpty()) {
        _figure.Become(nullptr);
        return;
    }
    const bool dying = t >= 0;
    if (frame.Held || (dying && !Timeline::Blink(t, BlinkInterval))) {
        _figure.Hide();
        return;
    }
    _figure.Show(_figure.Frames()[0], {frame.ScreenX(_world) + (dying ? 0 : flinch), StageLayout::GroundY}, frame);
}

} // namespace Noruk::Game
