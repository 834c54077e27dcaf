#pragma once

#include <cmath>
#include <numbers>

namespace Noruk::Sheets {

/// A position in art pixels, x to the right and y downwards. Whole numbers are the centres of pixels.
struct Point {
    double X = 0;
    double Y = 0;

    friend Point operator+(Point a, Point b) { return {a.X + b.X, a.Y + b.Y}; }
    friend Point operator-(Point a, Point b) { return {a.X - b.X, a.Y - b.Y}; }
    friend Point operator*(Point a, double factor) { return {a.X * factor, a.Y * factor}; }
};

inline constexpr double FullTurn = 360;
inline constexpr double RadiansPerDegree = 2 * std::numbers::pi / FullTurn;
/// Absorbs the rounding of sines and cosines, so that a pixel on a shape's very edge is the same on every machine.
inline constexpr double Tolerance = 1e-6;

[[nodiscard]] inline double Dot(Point a, Point b) {
    return a.X * b.X + a.Y * b.Y;
}

[[nodiscard]] inline double Length(Point p) {
    return std::sqrt(Dot(p, p));
}

[[nodiscard]] inline bool InEllipse(Point p, Point radii) {
    return radii.X > 0 && radii.Y > 0 && Length({p.X / radii.X, p.Y / radii.Y}) <= 1 + Tolerance;
}

/// The unit vector of an angle: 0 is right, 90 is down.
[[nodiscard]] inline Point Direction(double degrees) {
    return {std::cos(degrees * RadiansPerDegree), std::sin(degrees * RadiansPerDegree)};
}

[[nodiscard]] inline int NearestPixel(double value) {
    return static_cast<int>(std::floor(value + 0.5 + Tolerance));
}

/// Where a step's own coordinates lie in the frame: an origin and the images of its two axes.
struct Placement {
    Point Origin;
    Point Right{1, 0};
    Point Down{0, 1};

    [[nodiscard]] Point ToFrame(Point p) const { return Origin + Right * p.X + Down * p.Y; }

    /// Not a number when the placement is scaled to nothing; no shape contains such a point.
    [[nodiscard]] Point FromFrame(Point p) const {
        const Point d = p - Origin;
        const double area = Right.X * Down.Y - Right.Y * Down.X;
        if (area == 0) {
            return {NAN, NAN};
        }
        return {(d.X * Down.Y - d.Y * Down.X) / area, (Right.X * d.Y - Right.Y * d.X) / area};
    }

    [[nodiscard]] Placement Moved(Point by) const { return {ToFrame(by), Right, Down}; }
    [[nodiscard]] Placement Scaled(Point by) const { return {Origin, Right * by.X, Down * by.Y}; }

    [[nodiscard]] Placement Turned(double degrees) const {
        const Point d = Direction(degrees);
        return {Origin, Right * d.X + Down * d.Y, Down * d.X - Right * d.Y};
    }

    /// True for flips and quarter turns, which map pixels onto pixels.
    [[nodiscard]] bool KeepsPixels() const {
        const auto isUnitAxis = [](Point p) {
            return std::abs(p.X * p.Y) < Tolerance && std::abs(Length(p) - 1) < Tolerance;
        };
        return isUnitAxis(Right) && isUnitAxis(Down);
    }
};

} // namespace Noruk::Sheets
