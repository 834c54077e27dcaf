#include "ui/RoundedImage.h"

#include <cmath>
#include <numbers>

namespace Noruk::Game {

namespace {

constexpr int StepsPerCorner = 8;
constexpr float SoftEdge = 0.75F;

} // namespace

std::optional<Engine::Mesh> RoundedImage::Shape(Engine::Vec2 size) const {
    using Engine::Vec2;
    using Engine::Colors::White;
    if (_radius <= 0) {
        return std::nullopt;
    }
    const float outer = std::min({_radius, size.X / 2, size.Y / 2});
    const float inner = outer - std::min(outer, SoftEdge);

    // A fan from the centre to an inner ring, and a fading band from there to an outer one.
    Engine::Mesh mesh;
    mesh.Vertices.push_back({size / 2, White});
    int quarter = 0;
    for (const Vec2 corner :
         {Engine::Anchor::TopRight, Engine::Anchor::TopLeft, Engine::Anchor::BottomLeft, Engine::Anchor::BottomRight}) {
        const Vec2 center = Vec2{outer, outer} + (size - Vec2{outer, outer} * 2) * corner;
        for (int step = 0; step <= StepsPerCorner; ++step) {
            const float angle =
                static_cast<float>(quarter * StepsPerCorner + step) * std::numbers::pi_v<float> / (2 * StepsPerCorner);
            const Vec2 outward{std::cos(angle), std::sin(angle)};
            mesh.Vertices.push_back({center + outward * inner, White});
            mesh.Vertices.push_back({center + outward * outer, White.WithAlpha(0)});
        }
        ++quarter;
    }

    const int pairs = static_cast<int>(mesh.Vertices.size()) / 2;
    for (int pair = 0; pair < pairs; ++pair) {
        const int here = 1 + 2 * pair;
        const int next = 1 + 2 * ((pair + 1) % pairs);
        mesh.Triangles.insert(mesh.Triangles.end(),
                              {{0, here, next}, {here, here + 1, next + 1}, {here, next + 1, next}});
    }
    return mesh;
}

} // namespace Noruk::Game
