#include "stage/scene/WorldScroll.h"

#include "stage/scene/StageLayout.h"

#include <algorithm>

namespace Noruk::Game {
namespace {

constexpr double WalkSpeed = 90;
constexpr double CatchUpPerPixel = 2;
constexpr double MovingEpsilon = 0.5;
constexpr double MaxWalkFpsScale = 3;
/// The first frame of a walk comes at the resting frame rate, and must not jump.
constexpr float MaxWalkDeltaTime = 1.0F / 30;

} // namespace

double WorldScroll::WorldAt(std::int64_t steps) {
    return static_cast<double>(steps) * StageLayout::StepPixels;
}

void WorldScroll::Advance(std::int64_t steps, float deltaTime, float walkFps) {
    const double target = WorldAt(steps);
    const double seconds = std::min(deltaTime, MaxWalkDeltaTime);
    const double speed = WalkSpeed + std::max(0.0, target - _world) * CatchUpPerPixel;

    _world = std::min(target, _world + speed * seconds);
    _moving = target - _world > MovingEpsilon;
    if (_moving) {
        _walkPhase += seconds * walkFps * std::min(speed / WalkSpeed, MaxWalkFpsScale);
    }
}

} // namespace Noruk::Game
