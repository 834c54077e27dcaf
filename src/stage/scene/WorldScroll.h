#pragma once

#include <cstdint>

namespace Noruk::Game {

/// How far along the road the picture is. The model takes whole steps at once; the picture runs after them, the
/// faster the further it is behind.
class WorldScroll {
public:
    /// The point of the road after that many steps.
    [[nodiscard]] static double WorldAt(std::int64_t steps);

    void JumpTo(std::int64_t steps) { _world = WorldAt(steps); }
    /// `walkFps` is the pace of the hero's walk cycle at the slowest speed.
    void Advance(std::int64_t steps, float deltaTime, float walkFps);
    void Pause() { _moving = false; }

    [[nodiscard]] double World() const { return _world; }
    [[nodiscard]] bool IsMoving() const { return _moving; }
    [[nodiscard]] double WalkPhase() const { return _walkPhase; }

private:
    double _world = 0;
    double _walkPhase = 0;
    bool _moving = false;
};

} // namespace Noruk::Game
