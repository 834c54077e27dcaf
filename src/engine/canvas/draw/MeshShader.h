#pragma once

#include "engine/canvas/Mesh.h"
#include "engine/canvas/Transform.h"
#include "engine/canvas/draw/Layer.h"

namespace Noruk::Engine {

/// Writes the mesh's colour into every pixel of the layer whose centre lies in one of its triangles.
void ShadeMesh(const Mesh& mesh, const Transform& toPixels, const Layer& layer);

} // namespace Noruk::Engine
