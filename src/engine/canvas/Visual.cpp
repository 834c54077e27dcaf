#include "engine/canvas/Visual.h"

#include "engine/canvas/draw/DrawList.h"

namespace Noruk::Engine {

void Visual::Draw(DrawList& list, const DrawContext& context) {
    if (!_enabled || !(_color.A > 0)) {
        return;
    }
    const Vec2 up = context.ToScreen.YAxis;
    const float pixelsPerUnit = up.X == 0 ? std::abs(up.Y) : std::hypot(up.X, up.Y);
    if (pixelsPerUnit > 0) {
        list.Add(GetLook(context.Size, pixelsPerUnit), _color, context, _lastDrawIndex);
    }
}

} // namespace Noruk::Engine
