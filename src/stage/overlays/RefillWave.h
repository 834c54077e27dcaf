#pragma once

#include "engine/canvas/Image.h"
#include "stage/kit/Playhead.h"

#include <array>

namespace Noruk::Game {

/// The red wave and sparks at the raid boss's feet when its health bar has been emptied and fills again.
class RefillWave {
public:
    explicit RefillWave(Engine::Node& parent);

    void Play(double now);
    void Stop() { _playhead.Stop(); }
    void Tick(double now);

    [[nodiscard]] bool IsActive() const { return _playhead.IsPlaying(); }
    /// How far the boss's bar has paled, from 1 down to 0.
    [[nodiscard]] float Flash(double now) const;

private:
    Engine::Node& _root;
    Engine::Image& _wave;
    std::array<Engine::Image*, 10> _sparks;
    Playhead _playhead;
};

} // namespace Noruk::Game
