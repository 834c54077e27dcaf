#include "engine/canvas/draw/DrawList.h"

#include "engine/canvas/draw/Rounding.h"

#include <algorithm>
#include <utility>

namespace Noruk::Engine {

namespace {

/// The map of the unit square onto the box, mirrored where `like` is.
Transform Fill(const PixelBox& box, const Transform& like) {
    const auto width = static_cast<float>(box.Width());
    const auto height = static_cast<float>(box.Height());
    const bool flipX = like.XAxis.X < 0;
    const bool flipY = like.YAxis.Y < 0;
    return Transform::Onto({static_cast<float>(flipX ? box.Right : box.Left),
                            static_cast<float>(flipY ? box.Top : box.Bottom), flipX ? -width : width,
                            flipY ? height : -height});
}

/// Whether letters drawn for this scale can go to the screen as they are.
bool KeepsLetters(const Transform& toScreen) {
    return toScreen.IsUpright() && toScreen.XAxis.X > 0 && toScreen.XAxis.X == toScreen.YAxis.Y;
}

} // namespace

void DrawList::Reset(int pixelHeight) {
    _items.clear();
    _lastIndices.clear();
    _pixelHeight = pixelHeight;
}

void DrawList::Add(Look look, Color color, const DrawContext& context, std::size_t& lastIndex) {
    if (!(look.Area.Width > 0 && look.Area.Height > 0)) {
        return;
    }
    const Transform toScreen = context.ToScreen * Transform::Onto(look.Area);
    PixelBox box;
    Transform place;
    if (toScreen.IsUpright()) {
        const auto* text = std::get_if<TextPaint>(&look.Fill);
        box = text && KeepsLetters(context.ToScreen)
                  ? TextBox(**text, context.ToScreen.Origin)
                  : context.Rounded.OfChild(toScreen.Extent(), context.PixelsPerUnit).Box(_pixelHeight);
        place = Fill(box, toScreen);
    } else {
        place = Transform::Onto({0, static_cast<float>(_pixelHeight), 1, -1}) * toScreen;
        const Rect extent = place.Extent();
        box = {PixelBelow(extent.X), PixelBelow(extent.Y), PixelAbove(extent.Right()), PixelAbove(extent.Top())};
    }

    const PixelBox visible = box.Intersect(context.Clip);
    const std::uint32_t tint = color.WithAlpha(std::min(color.A, 1.0F) * context.Alpha).Premultiplied();
    if (!visible.IsEmpty() && tint != 0) {
        if (_use == Use::Compared) {
            _lastIndices.push_back(std::exchange(lastIndex, _items.size()));
        }
        _items.push_back({visible, tint, place, std::move(look.Fill)});
    }
}

PixelBox DrawList::TextBox(const GlyphRun& run, Vec2 screenOrigin) const {
    return run.Ink.Moved(NearestPixel(screenOrigin.X), _pixelHeight - NearestPixel(screenOrigin.Y));
}

} // namespace Noruk::Engine
