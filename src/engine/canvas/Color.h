#pragma once

#include <algorithm>
#include <cstdint>

namespace Noruk::Engine {

/// An sRGB colour with straight alpha; channels run from 0 to 1.
struct Color {
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 1;

    /// The opaque colour 0xRRGGBB.
    [[nodiscard]] static constexpr Color Hex(std::uint32_t rgb) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255; };
        return {channel(16), channel(8), channel(0), 1};
    }

    /// Moves every channel of `from`, alpha included, toward `to`; `amount` is clamped to 0..1.
    [[nodiscard]] static constexpr Color Mix(Color from, Color to, float amount) {
        const auto mix = [t = std::clamp(amount, 0.0F, 1.0F)](float a, float b) { return a + (b - a) * t; };
        return {mix(from.R, to.R), mix(from.G, to.G), mix(from.B, to.B), mix(from.A, to.A)};
    }

    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    /// 0xRRGGBB, without the alpha.
    [[nodiscard]] constexpr std::uint32_t Rgb() const { return Byte(R) << 16 | Byte(G) << 8 | Byte(B); }

    /// 0xAARRGGBB with the alpha multiplied in, as textures and the screen hold it.
    [[nodiscard]] constexpr std::uint32_t Premultiplied() const {
        const float a = Unit(A);
        return Byte(a) << 24 | Byte(Unit(R) * a) << 16 | Byte(Unit(G) * a) << 8 | Byte(Unit(B) * a);
    }

    friend constexpr bool operator==(const Color&, const Color&) = default;

private:
    static constexpr float Unit(float channel) { return channel > 0 ? std::min(channel, 1.0F) : 0; }
    static constexpr std::uint32_t Byte(float channel) {
        return (static_cast<std::uint32_t>(Unit(channel) * 510) + 1) / 2;
    }
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
} // namespace Colors

} // namespace Noruk::Engine
