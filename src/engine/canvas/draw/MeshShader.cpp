#include "engine/canvas/draw/MeshShader.h"

#include "engine/canvas/draw/Rounding.h"

namespace Noruk::Engine {

namespace {

/// A pixel on an edge belongs to both triangles; they write, not blend, so that leaves no seam.
constexpr float EdgeSlack = 1e-4F;

Color Blend(const Color& a, const Color& b, const Color& c, Vec2 weight) {
    const auto blend = [weight](float x, float y, float z) { return x + (y - x) * weight.X + (z - x) * weight.Y; };
    return {blend(a.R, b.R, c.R), blend(a.G, b.G, c.G), blend(a.B, b.B, c.B), blend(a.A, b.A, c.A)};
}

void ShadeTriangle(const Mesh::Vertex& a, const Mesh::Vertex& b, const Mesh::Vertex& c, const Transform& toPixels,
                   const Layer& layer) {
    const Transform corner = toPixels * Transform{b.Position - a.Position, c.Position - a.Position, a.Position};
    const Rect extent = corner.Extent();
    const PixelBox box = layer.Box.Intersect(
        {PixelBelow(extent.X), PixelBelow(extent.Y), PixelAbove(extent.Right()), PixelAbove(extent.Top())});
    for (int y = box.Top; y < box.Bottom; ++y) {
        for (int x = box.Left; x < box.Right; ++x) {
            const Vec2 weight = corner.Undo({static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F});
            if (weight.X >= -EdgeSlack && weight.Y >= -EdgeSlack && weight.X + weight.Y <= 1 + EdgeSlack) {
                *layer.At(x, y) = Blend(a.Tint, b.Tint, c.Tint, weight).Premultiplied();
            }
        }
    }
}

} // namespace

void ShadeMesh(const Mesh& mesh, const Transform& toPixels, const Layer& layer) {
    for (const auto& [a, b, c] : mesh.Triangles) {
        ShadeTriangle(mesh.Vertices.at(a), mesh.Vertices.at(b), mesh.Vertices.at(c), toPixels, layer);
    }
}

} // namespace Noruk::Engine
