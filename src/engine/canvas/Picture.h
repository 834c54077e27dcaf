#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Noruk::Engine {

/// Somebody else's 0x..RRGGBB pixels to draw on, top row first.
struct Surface {
    std::uint32_t* Pixels = nullptr;
    int Width = 0;
    int Height = 0;
    int Stride = 0; ///< pixels from one row to the next
};

/// An opaque picture in memory, top row first.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;

    Picture() = default;
    Picture(int width, int height) : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height) {}

    [[nodiscard]] Surface AsSurface() { return {Pixels.data(), Width, Height, Width}; }

    /// 0xRRGGBB of the pixel at a screen point, so with y upward.
    [[nodiscard]] std::uint32_t RgbAt(int x, int y) const {
        return Pixels.at(static_cast<std::size_t>(Height - 1 - y) * Width + x) & 0xFFFFFFU;
    }
};

} // namespace Noruk::Engine
