#pragma once

#include "engine/canvas/PixelBox.h"
#include "engine/canvas/Transform.h"
#include "engine/canvas/draw/Edges.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace Noruk::Engine {

/// What a node inherits from those above it, while the tree is being walked.
struct DrawContext {
    Transform ToScreen;
    float PixelsPerUnit = 1;
    Vec2 Size;
    Edges Rounded;
    float Alpha = 1;
    PixelBox Clip;

    friend bool operator==(const DrawContext&, const DrawContext&) = default;
};

/// What one subtree added to the last list that was compared, so that the next list can copy those items instead of
/// walking a subtree in which nothing changed. A span lies inside its parent's, and stays valid as long as the parent
/// is copied whole.
struct DrawnSpan {
    DrawContext Parent;
    std::size_t Offset = 0; ///< from the parent's first item
    std::size_t Count = 0;
    std::uint64_t Placed = 0; ///< the parent's walk that placed the span; 0 for none
    std::uint64_t Walked = 0; ///< this node's last walk, which placed its children's spans
    bool Changed = true;      ///< something in the subtree has changed since
};

/// The node whose children are being walked: where its items begin in the previous list, when that is known, and in
/// the new one.
struct SpanParent {
    std::optional<std::size_t> PreviousBegin;
    std::uint64_t Walked = 0; ///< the walk before this one
    std::size_t Begin = 0;
};

} // namespace Noruk::Engine
