#pragma once

#include "engine/canvas/Geometry.h"

#include <algorithm>
#include <cmath>

namespace Noruk::Engine {

/// An affine map, given by where it takes the two axes and the origin.
struct Transform {
    Vec2 XAxis{1, 0};
    Vec2 YAxis{0, 1};
    Vec2 Origin;

    /// Takes the unit square to the rectangle.
    [[nodiscard]] static constexpr Transform Onto(const Rect& rect) {
        return {{rect.Width, 0}, {0, rect.Height}, rect.Origin()};
    }

    [[nodiscard]] constexpr Vec2 Turn(Vec2 direction) const { return XAxis * direction.X + YAxis * direction.Y; }
    [[nodiscard]] constexpr Vec2 operator()(Vec2 point) const { return Turn(point) + Origin; }

    /// `inner` first, then this.
    [[nodiscard]] constexpr Transform operator*(const Transform& inner) const {
        return {Turn(inner.XAxis), Turn(inner.YAxis), (*this)(inner.Origin)};
    }

    /// The point that is taken to `point`; not a number when the map squashes the plane flat.
    [[nodiscard]] Vec2 Undo(Vec2 point) const {
        const Vec2 d = point - Origin;
        const float determinant = XAxis.X * YAxis.Y - YAxis.X * XAxis.Y;
        return Vec2{d.X * YAxis.Y - d.Y * YAxis.X, d.Y * XAxis.X - d.X * XAxis.Y} / determinant;
    }

    /// Scales and perhaps mirrors, but does not rotate.
    [[nodiscard]] constexpr bool IsUpright() const { return XAxis.Y == 0 && YAxis.X == 0; }

    /// The smallest upright rectangle around the image of the unit square.
    [[nodiscard]] Rect Extent() const {
        return {Origin.X + std::min(XAxis.X, 0.0F) + std::min(YAxis.X, 0.0F),
                Origin.Y + std::min(XAxis.Y, 0.0F) + std::min(YAxis.Y, 0.0F), std::abs(XAxis.X) + std::abs(YAxis.X),
                std::abs(XAxis.Y) + std::abs(YAxis.Y)};
    }

    friend constexpr bool operator==(const Transform&, const Transform&) = default;
};

} // namespace Noruk::Engine
