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

void DrawList::Reset(int pixelHeight, const DrawList* previous) {
    _items.clear();
    _lastIndices.clear();
    _owners.clear();
    _pixelHeight = pixelHeight;
    _previous = _use == Use::Compared && previous && previous->_serial != 0 ? previous : nullptr;
    _serial = (previous ? std::max(previous->_serial, _serial) : _serial) + 1;
}

SpanParent DrawList::Top() const {
    if (!_previous || _previous->_pixelHeight != _pixelHeight) {
        return {};
    }
    return {.PreviousBegin = 0, .Walked = _previous->_serial};
}

std::optional<std::size_t> DrawList::PreviousBegin(const DrawnSpan& span, const SpanParent& parent) const {
    if (!parent.PreviousBegin || span.Placed == 0 || span.Placed != parent.Walked) {
        return std::nullopt;
    }
    return *parent.PreviousBegin + span.Offset;
}

bool DrawList::Repeat(DrawnSpan& span, const DrawContext& context, const SpanParent& parent) {
    const std::optional<std::size_t> previousBegin = PreviousBegin(span, parent);
    if (!previousBegin || span.Changed || span.Parent != context) {
        return false;
    }
    const std::size_t begin = _items.size();
    const auto from = _previous->_items.begin() + static_cast<std::ptrdiff_t>(*previousBegin);
    _items.insert(_items.end(), from, from + static_cast<std::ptrdiff_t>(span.Count));
    for (std::size_t last = *previousBegin; last < *previousBegin + span.Count; ++last) {
        std::size_t* owner = _previous->_owners[last];
        *owner = _lastIndices.size();
        _lastIndices.push_back(last);
        _owners.push_back(owner);
    }
    span.Offset = begin - parent.Begin;
    span.Placed = _serial;
    return true;
}

void DrawList::Remember(DrawnSpan& span, const DrawContext& context, const SpanParent& parent, const SpanParent& self) {
    if (_use == Use::Compared) {
        span = {.Parent = context,
                .Offset = self.Begin - parent.Begin,
                .Count = _items.size() - self.Begin,
                .Placed = _serial,
                .Walked = _serial,
                .Changed = false};
    }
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
            _owners.push_back(&lastIndex);
        }
        _items.push_back({visible, tint, place, std::move(look.Fill)});
    }
}

PixelBox DrawList::TextBox(const GlyphRun& run, Vec2 screenOrigin) const {
    return run.Ink.Moved(NearestPixel(screenOrigin.X), _pixelHeight - NearestPixel(screenOrigin.Y));
}

} // namespace Noruk::Engine
