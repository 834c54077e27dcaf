#include "engine/canvas/Texture.h"

#include "engine/canvas/draw/Layer.h"

#include <cassert>
#include <limits>

#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_MAX_DIMENSIONS 8192
#ifndef __clang_analyzer__
#define STB_IMAGE_IMPLEMENTATION
#endif
#include <stb/stb_image.h>

namespace Noruk::Engine {

Texture::Texture(int width, int height, std::vector<std::uint32_t> pixels)
    : _width(width), _height(height), _pixels(std::move(pixels)) {
    assert(width > 0 && height > 0 && std::ssize(_pixels) == std::ptrdiff_t{width} * height);
    FindInkRuns();
}

/// Sprites are mostly clear around their figures, and drawing them skips what is.
void Texture::FindInkRuns() {
    // Beyond a run for every few pixels, and one for each row, skipping costs more than it saves.
    constexpr int PixelsPerRun = 4;
    if (_width > std::numeric_limits<std::uint16_t>::max()) {
        return;
    }
    const std::size_t mostRuns = _pixels.size() / PixelsPerRun + static_cast<std::size_t>(_height);
    _rowRuns.reserve(static_cast<std::size_t>(_height) + 1);
    for (int y = 0; y < _height; ++y) {
        _rowRuns.push_back(static_cast<std::uint32_t>(_runs.size()));
        const std::span row = Pixels().subspan(static_cast<std::size_t>(y) * _width, _width);
        for (int x = 0; x < _width;) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            const int begin = x;
            while (x < _width && row[x] != 0) {
                ++x;
            }
            _runs.push_back({static_cast<std::uint16_t>(begin), static_cast<std::uint16_t>(x)});
        }
        if (_runs.size() > mostRuns) {
            _runs = {};
            _rowRuns = {};
            return;
        }
    }
    _rowRuns.push_back(static_cast<std::uint32_t>(_runs.size()));
    _runs.shrink_to_fit();
}

TexturePtr Texture::FromColors(int width, int height, std::span<const Color> colors) {
    assert(std::ssize(colors) == std::ptrdiff_t{width} * height);
    std::vector<std::uint32_t> pixels;
    pixels.reserve(colors.size());
    for (int y = height - 1; y >= 0; --y) {
        for (const Color& color : colors.subspan(static_cast<std::size_t>(y) * width, width)) {
            pixels.push_back(color.Premultiplied());
        }
    }
    return std::make_shared<const Texture>(width, height, std::move(pixels));
}

TexturePtr Texture::FromPng(std::string_view bytes) {
    if (bytes.size() > std::size_t{std::numeric_limits<int>::max()}) {
        return nullptr;
    }
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> rgba(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, nullptr, STBI_rgb_alpha),
        stbi_image_free);
    if (!rgba) {
        return nullptr;
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    const stbi_uc* channels = rgba.get();
    for (std::uint32_t& pixel : pixels) {
        pixel = ScalePixel(0xFF000000U | channels[0] << 16 | channels[1] << 8 | channels[2], channels[3]);
        channels += STBI_rgb_alpha;
    }
    return std::make_shared<const Texture>(width, height, std::move(pixels));
}

} // namespace Noruk::Engine
