#pragma once

#include "engine/canvas/Color.h"
#include "engine/canvas/Geometry.h"

#include <array>
#include <vector>

namespace Noruk::Engine {

/// Triangles that do not overlap, shaded between the colours of their corners and tinted by the image.
struct Mesh {
    struct Vertex {
        Vec2 Position; ///< canvas units from the node's lower-left corner
        Color Tint;

        friend bool operator==(const Vertex&, const Vertex&) = default;
    };

    std::vector<Vertex> Vertices;
    std::vector<std::array<int, 3>> Triangles;

    friend bool operator==(const Mesh&, const Mesh&) = default;
};

} // namespace Noruk::Engine
