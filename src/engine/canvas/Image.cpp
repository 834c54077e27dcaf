#include "engine/canvas/Image.h"

#include "engine/canvas/draw/Look.h"

namespace Noruk::Engine {

namespace {

Rect FitInside(Vec2 room, Vec2 shape) {
    const Vec2 size = shape * std::min(room.X / shape.X, room.Y / shape.Y);
    return {(room.X - size.X) / 2, (room.Y - size.Y) / 2, size.X, size.Y};
}

} // namespace

void Image::SetSprite(const Sprite& sprite) {
    Change(_solid, false);
    Change(_sprite, sprite);
}

std::optional<Mesh> Image::Shape(Vec2) const {
    return std::nullopt;
}

Look Image::GetLook(Vec2 size, float) {
    const Rect whole{0, 0, size.X, size.Y};
    if (_sprite) {
        return {_keepAspect ? FitInside(size, _sprite.Size()) : whole,
                TexturePaint{_sprite.GetTexture(), _sprite.Area(), _sampling}};
    }
    if (!_solid) {
        return {};
    }
    std::optional<Mesh> shape = Shape(size);
    if (!shape) {
        return {whole, SolidPaint{}};
    }
    if (!_mesh || *_mesh != *shape) {
        _mesh = std::make_shared<const Mesh>(std::move(*shape));
    }
    return {whole, MeshPaint{_mesh, size}};
}

} // namespace Noruk::Engine
