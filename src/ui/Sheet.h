#pragma once

#include "engine/canvas/Sprite.h"

namespace Noruk::Game {

/// A strip of equally wide frames: a small value that keeps its texture alive, so hold it by value.
/// The sheet of a missing image, like the default one, has no frames.
class Sheet {
public:
    Sheet() = default;

    /// Cuts `frameCount` frames or, for 0 or less, as many square ones as fit (at least one).
    Sheet(Engine::TexturePtr texture, int frameCount);

    [[nodiscard]] int Count() const { return _count; }
    [[nodiscard]] bool IsEmpty() const { return _count == 0; }
    /// It has a texture, which no other sheet or sprite keeps alive.
    [[nodiscard]] bool IsSoleHolder() const { return _texture.use_count() == 1; }

    /// The empty sprite, which draws nothing, when there is no such frame.
    [[nodiscard]] Engine::Sprite operator[](int index) const;
    /// Frame `index` of an animation that repeats.
    [[nodiscard]] Engine::Sprite Looped(int index) const;
    /// Frame `index` of an animation that stops on its last frame.
    [[nodiscard]] Engine::Sprite Clamped(int index) const;

    friend bool operator==(const Sheet&, const Sheet&) = default;

private:
    Engine::TexturePtr _texture;
    int _count = 0;
    int _frameWidth = 0;
};

} // namespace Noruk::Game
