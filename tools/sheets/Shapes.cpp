#include "sheets/Shapes.h"

#include <algorithm>

namespace Noruk::Sheets {
namespace {

bool InBand(Point p, Point radii, double width) {
    return InEllipse(p, radii) && !InEllipse(p, radii - Point{width, width});
}

Shape Polygon(std::vector<Point> corners) {
    return [corners = std::move(corners)](Point point) {
        // Nudged, so that a pixel centre on an edge falls to the same side every time.
        const Point p = point + Point{2 * Tolerance, Tolerance};
        bool inside = false;
        Point a = corners.back();
        for (const Point b : corners) {
            if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < std::lerp(a.X, b.X, (p.Y - a.Y) / (b.Y - a.Y))) {
                inside = !inside;
            }
            a = b;
        }
        return inside;
    };
}

std::vector<Point> TakeCorners(Arguments& arguments, std::size_t atLeast) {
    std::vector<Point> corners;
    while (const auto corner = arguments.Position()) {
        corners.push_back(*corner);
    }
    if (corners.size() < atLeast) {
        arguments.Fail("too few points");
    }
    return corners;
}

/// Width is measured along the minor axis, which gives the even, unbroken steps of a hand-drawn line.
bool OnSegment(Point p, Point a, Point b, double widthAtA, double widthAtB) {
    const bool steep = std::abs(b.Y - a.Y) > std::abs(b.X - a.X);
    const auto flatten = [&](Point q) { return steep ? Point{q.Y - a.Y, q.X - a.X} : q - a; };
    const Point end = flatten(b);
    const Point q = flatten(p);
    const double t = end.X == 0 ? 0 : std::clamp(q.X / end.X, 0.0, 1.0);
    const double half = std::lerp(widthAtA, widthAtB, t) / 2;
    const Point off = q - end * t + Point{Tolerance, Tolerance};
    return std::abs(off.X) < 0.5 && std::abs(off.Y) < half;
}

Shape Disc(Arguments& arguments) {
    return [radii = arguments.RequiredPair("r")](Point p) { return InEllipse(p, radii); };
}

Shape Ring(Arguments& arguments) {
    const Point radii = arguments.RequiredPair("r");
    return [radii, width = arguments.Number("width", 1)](Point p) { return InBand(p, radii, width); };
}

Shape Arc(Arguments& arguments) {
    const Point radii = arguments.RequiredPair("r");
    const Point angles = arguments.RequiredPair("angles");
    const Point widths = arguments.Pair("width").value_or(Point{1, 1});
    const double bulge = arguments.Number("bulge", 0);
    return [=](Point p) {
        const double sweep = angles.Y - angles.X;
        const double angle = std::atan2(p.Y * radii.X, p.X * radii.Y) / RadiansPerDegree;
        const double turned = (sweep < 0 ? angles.X - angle : angle - angles.X) + Tolerance;
        const double t = (turned - FullTurn * std::floor(turned / FullTurn)) / (std::abs(sweep) + 2 * Tolerance);
        return t <= 1 && InBand(p, radii, std::lerp(widths.X, widths.Y, t) + bulge * std::sin(t * std::numbers::pi));
    };
}

Shape Box(Arguments& arguments) {
    return [size = arguments.RequiredPair("size")](Point point) {
        const Point p = point + Point{0.5 + Tolerance, 0.5 + Tolerance};
        return p.X >= 0 && p.Y >= 0 && p.X < size.X && p.Y < size.Y;
    };
}

Shape Star(Arguments& arguments) {
    const double outer = arguments.RequiredPair("r").X;
    const double inner = arguments.Number("inner", outer / 3);
    const int corners = 2 * NearestPixel(arguments.Number("points", 4));
    if (corners < 4) {
        arguments.Fail("a star has two points or more");
    }
    std::vector<Point> outline;
    outline.reserve(static_cast<std::size_t>(corners));
    for (int i = 0; i < corners; ++i) {
        outline.push_back(Direction(FullTurn * i / corners - FullTurn / 4) * (i % 2 == 0 ? outer : inner));
    }
    return Polygon(std::move(outline));
}

Shape Line(Arguments& arguments) {
    const Point widths = arguments.Pair("width").value_or(Point{1, 1});
    return [widths, corners = TakeCorners(arguments, 2)](Point p) {
        const auto widthAt = [&](std::size_t i) {
            return std::lerp(widths.X, widths.Y, static_cast<double>(i) / static_cast<double>(corners.size() - 1));
        };
        for (std::size_t i = 1; i < corners.size(); ++i) {
            if (OnSegment(p, corners[i - 1], corners[i], widthAt(i - 1), widthAt(i))) {
                return true;
            }
        }
        return false;
    };
}

Shape Poly(Arguments& arguments) {
    return Polygon(TakeCorners(arguments, 3));
}

} // namespace

std::optional<Shape> MakeShape(std::string_view verb, Arguments& arguments) {
    static const std::map<std::string_view, Shape (*)(Arguments&)> Makers{
        {"disc", Disc}, {"ring", Ring}, {"arc", Arc}, {"box", Box}, {"star", Star}, {"line", Line}, {"poly", Poly},
    };
    const auto maker = Makers.find(verb);
    return maker == Makers.end() ? std::nullopt : std::optional(maker->second(arguments));
}

} // namespace Noruk::Sheets
