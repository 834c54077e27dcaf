#pragma once

namespace Noruk::Platform {

/// A pixel of the desktop: x to the right, y downward.
struct ScreenPoint {
    int X = 0;
    int Y = 0;

    bool operator==(const ScreenPoint&) const = default;
};

/// An area of the desktop. The right and bottom edges are not part of it.
struct ScreenRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    [[nodiscard]] static constexpr ScreenRect At(int left, int top, int width, int height) {
        return {left, top, left + width, top + height};
    }

    [[nodiscard]] constexpr int Width() const { return Right - Left; }
    [[nodiscard]] constexpr int Height() const { return Bottom - Top; }

    [[nodiscard]] constexpr bool Contains(ScreenPoint point) const {
        return point.X >= Left && point.X < Right && point.Y >= Top && point.Y < Bottom;
    }

    bool operator==(const ScreenRect&) const = default;
};

} // namespace Noruk::Platform
