#pragma once

#include "engine/canvas/Geometry.h"
#include "engine/canvas/Picture.h"
#include "engine/canvas/PixelBox.h"

namespace Noruk::Engine {

/// Premultiplied pixels that stand for a box of some larger plane, and are addressed in that plane's coordinates.
struct Layer {
    std::uint32_t* Pixels = nullptr;
    int Stride = 0;
    PixelBox Box;

    [[nodiscard]] std::uint32_t* At(int x, int y) const {
        return Pixels + static_cast<std::ptrdiff_t>(y - Box.Top) * Stride + (x - Box.Left);
    }
};

[[nodiscard]] inline Vec2 Corner(const PixelBox& box) {
    return {static_cast<float>(box.Left), static_cast<float>(box.Top)};
}

inline constexpr std::uint32_t OpaqueBlack = 0xFF000000;
inline constexpr std::uint32_t OpaqueWhite = 0xFFFFFFFF;

[[nodiscard]] constexpr bool IsOpaque(std::uint32_t pixel) {
    return pixel >= OpaqueBlack;
}

/// Each channel of a pixel times `factor` / 255, rounded; two channels to a multiplication.
[[nodiscard]] constexpr std::uint32_t ScalePixel(std::uint32_t pixel, std::uint32_t factor) {
    constexpr std::uint32_t Even = 0x00FF00FF;
    const auto scale = [factor](std::uint32_t pair) {
        const std::uint32_t product = pair * factor + 0x00800080;
        return (product + (product >> 8 & Even)) >> 8 & Even;
    };
    return scale(pixel & Even) | scale(pixel >> 8 & Even) << 8;
}

[[nodiscard]] constexpr std::uint32_t Over(std::uint32_t ink, std::uint32_t under) {
    return ink + ScalePixel(under, 255 - (ink >> 24));
}

} // namespace Noruk::Engine
