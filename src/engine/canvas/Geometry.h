#pragma once

namespace Noruk::Engine {

/// A point or an extent; x runs to the right and y upward.
struct Vec2 {
    float X = 0;
    float Y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.X * b.X, a.Y * b.Y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.X * factor, a.Y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.X / divisor, a.Y / divisor}; }
};

/// A rectangle given by its lower-left corner and its size.
struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    [[nodiscard]] constexpr float Right() const { return X + Width; }
    [[nodiscard]] constexpr float Top() const { return Y + Height; }
    [[nodiscard]] constexpr Vec2 Origin() const { return {X, Y}; }
    [[nodiscard]] constexpr Vec2 Size() const { return {Width, Height}; }
    [[nodiscard]] constexpr Vec2 Center() const { return {X + Width / 2, Y + Height / 2}; }

    /// The left and bottom edges are inside and the other two are not, so neighbours never share a point.
    [[nodiscard]] constexpr bool Contains(Vec2 p) const { return p.X >= X && p.X < Right() && p.Y >= Y && p.Y < Top(); }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Points of a rectangle as fractions of its size, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5F, 0};
inline constexpr Vec2 BottomRight{1, 0};
inline constexpr Vec2 Left{0, 0.5F};
inline constexpr Vec2 Center{0.5F, 0.5F};
inline constexpr Vec2 Right{1, 0.5F};
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5F, 1};
inline constexpr Vec2 TopRight{1, 1};
} // namespace Anchor

} // namespace Noruk::Engine
