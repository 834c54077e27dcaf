#pragma once

#include "engine/canvas/Color.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Noruk::Engine {

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

/// A picture in memory that never changes. Everything that shows it shares it, and the last to let go frees it.
class Texture {
public:
    /// Takes width × height premultiplied 0xAARRGGBB pixels, top row first.
    Texture(int width, int height, std::vector<std::uint32_t> pixels);

    /// Makes a texture of width × height colours, bottom row first (index y × width + x, y upward).
    [[nodiscard]] static TexturePtr FromColors(int width, int height, std::span<const Color> colors);

    /// Null when the bytes are not a readable PNG file.
    [[nodiscard]] static TexturePtr FromPng(std::string_view bytes);

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    [[nodiscard]] std::span<const std::uint32_t> Pixels() const { return _pixels; }

private:
    int _width;
    int _height;
    std::vector<std::uint32_t> _pixels;
};

} // namespace Noruk::Engine
