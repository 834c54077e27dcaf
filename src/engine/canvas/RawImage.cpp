#include "engine/canvas/RawImage.h"

#include "engine/canvas/draw/Look.h"

namespace Noruk::Engine {

Look RawImage::GetLook(Vec2 size, float) {
    if (!_texture) {
        return {};
    }
    const auto width = static_cast<float>(_texture->Width());
    const auto height = static_cast<float>(_texture->Height());
    const Rect window{_window.X * width, _window.Y * height, _window.Width * width, _window.Height * height};
    return {{0, 0, size.X, size.Y}, TexturePaint{_texture, window}};
}

} // namespace Noruk::Engine
