#pragma once

#include <algorithm>
#include <cstdint>

namespace Noruk::Engine {

/// Whole pixels as they lie in memory: y runs downward, and the right and bottom edges are outside.
struct PixelBox {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    [[nodiscard]] constexpr int Width() const { return Right - Left; }
    [[nodiscard]] constexpr int Height() const { return Bottom - Top; }
    [[nodiscard]] constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    [[nodiscard]] constexpr std::int64_t Area() const { return IsEmpty() ? 0 : std::int64_t{Width()} * Height(); }

    [[nodiscard]] constexpr PixelBox Intersect(const PixelBox& other) const {
        return {std::max(Left, other.Left), std::max(Top, other.Top), std::min(Right, other.Right),
                std::min(Bottom, other.Bottom)};
    }

    /// The smallest box around both.
    [[nodiscard]] constexpr PixelBox Unite(const PixelBox& other) const {
        if (IsEmpty() || other.IsEmpty()) {
            return IsEmpty() ? other : *this;
        }
        return {std::min(Left, other.Left), std::min(Top, other.Top), std::max(Right, other.Right),
                std::max(Bottom, other.Bottom)};
    }

    [[nodiscard]] constexpr PixelBox Moved(int x, int y) const { return {Left + x, Top + y, Right + x, Bottom + y}; }

    friend constexpr bool operator==(const PixelBox&, const PixelBox&) = default;
};

} // namespace Noruk::Engine
