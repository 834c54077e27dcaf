#include "engine/canvas/Visual.h"

#include "engine/canvas/draw/DrawList.h"

namespace Noruk::Engine {

void Visual::Draw(DrawList& list, const DrawContext& context) {
    if (_enabled && _color.A > 0 && context.PixelsPerUnit > 0) {
        list.Add(GetLook(context.Size, context.PixelsPerUnit), _color, context, _lastDrawIndex);
    }
}

} // namespace Noruk::Engine
