#include "ui/Sheet.h"

#include "base/Math.h"

namespace Noruk::Game {

Sheet::Sheet(Engine::TexturePtr texture, int frameCount) : _texture(std::move(texture)) {
    if (_texture) {
        _count = frameCount > 0 ? frameCount : std::max(1, _texture->Width() / _texture->Height());
        _frameWidth = frameCount > 0 ? _texture->Width() / frameCount : _texture->Height();
    }
}

Engine::Sprite Sheet::operator[](int index) const {
    if (index < 0 || index >= _count) {
        return {};
    }
    const auto width = static_cast<float>(_frameWidth);
    return {_texture, {static_cast<float>(index) * width, 0, width, static_cast<float>(_texture->Height())}};
}

Engine::Sprite Sheet::Looped(int index) const {
    return (*this)[IsEmpty() ? 0 : Base::Modulo(index, _count)];
}

Engine::Sprite Sheet::Clamped(int index) const {
    return (*this)[std::min(std::max(index, 0), _count - 1)];
}

} // namespace Noruk::Game
