#include "engine/canvas/Sprite.h"

namespace Noruk::Engine {

namespace {

Vec2 SizeOf(const TexturePtr& texture) {
    return texture ? Vec2{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())} : Vec2{};
}

} // namespace

Sprite::Sprite(TexturePtr texture)
    : _texture(std::move(texture)), _area{0, 0, SizeOf(_texture).X, SizeOf(_texture).Y} {}

Sprite::Sprite(TexturePtr texture, Rect area) {
    const Vec2 low{std::max(area.X, 0.0F), std::max(area.Y, 0.0F)};
    const Vec2 high{std::min(area.Right(), SizeOf(texture).X), std::min(area.Top(), SizeOf(texture).Y)};
    if (high.X > low.X && high.Y > low.Y) {
        _texture = std::move(texture);
        _area = {low.X, low.Y, high.X - low.X, high.Y - low.Y};
    }
}

Rect Sprite::Window() const {
    if (!_texture) {
        return {};
    }
    const Vec2 size = SizeOf(_texture);
    return {_area.X / size.X, _area.Y / size.Y, _area.Width / size.X, _area.Height / size.Y};
}

} // namespace Noruk::Engine
