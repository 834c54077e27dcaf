#pragma once

#include "engine/canvas/Image.h"

namespace Noruk::Game {

/// A solid image with rounded, softened corners. With a sprite, or without a radius, it is a plain image.
class RoundedImage final : public Engine::Image {
public:
    using Image::Image;

    [[nodiscard]] float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }

    [[nodiscard]] std::optional<Engine::Mesh> Shape(Engine::Vec2 size) const override;

private:
    float _radius = 8;
};

} // namespace Noruk::Game
