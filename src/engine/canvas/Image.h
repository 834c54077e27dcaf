#pragma once

#include "engine/canvas/Mesh.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/Visual.h"

#include <optional>

namespace Noruk::Engine {

enum class Sampling { Point, Bilinear };

/// A rectangle of solid colour or, once it has been given a sprite, that sprite stretched over the rectangle
/// and tinted by the colour. Given an empty sprite it draws nothing, so a missing picture needs no test.
class Image : public Visual {
public:
    Image(Node& parent, std::string name, Color color = Colors::White) : Visual(parent, std::move(name), color) {}

    void SetSprite(const Sprite& sprite);
    /// Shrinks the sprite to its own proportions and centres it in the rectangle.
    void SetKeepAspect(bool keep) { Change(_keepAspect, keep); }
    void SetSampling(Sampling sampling) { Change(_sampling, sampling); }

    [[nodiscard]] const Sprite& GetSprite() const { return _sprite; }

protected:
    /// The shape of a solid image of that size, when it is not simply the rectangle.
    [[nodiscard]] virtual std::optional<Mesh> Shape(Vec2 size) const;

private:
    [[nodiscard]] Look GetLook(Vec2 size, float pixelsPerUnit) final;

    Sprite _sprite;
    std::shared_ptr<const Mesh> _mesh;
    Sampling _sampling = Sampling::Point;
    bool _solid = true;
    bool _keepAspect = false;
};

} // namespace Noruk::Engine
