#include "engine/canvas/Canvas.h"

#include "engine/canvas/draw/Damage.h"
#include "engine/canvas/draw/Painter.h"

#include <cassert>

namespace Noruk::Engine {

struct Canvas::Frames {
    DrawList Shown;
    DrawList Next; ///< empty between frames, and kept only for its memory
    Damage Damaged;
    bool AllDamaged = true;
};

Canvas::Canvas(Font& font, int pixelWidth, int pixelHeight)
    : _font(font), _frames(std::make_unique<Frames>()), _root(*this) {
    Resize(pixelWidth, pixelHeight);
}

Canvas::~Canvas() = default;

void Canvas::SetScale(float scale) {
    assert(scale > 0);
    if (std::exchange(_scale, scale) != scale) {
        _changed = true;
    }
}

void Canvas::Resize(int pixelWidth, int pixelHeight) {
    if (pixelWidth != _pixelWidth || pixelHeight != _pixelHeight) {
        _pixelWidth = pixelWidth;
        _pixelHeight = pixelHeight;
        DamageAll();
    }
}

void Canvas::DamageAll() {
    _frames->AllDamaged = true;
    _changed = true;
}

std::span<const PixelBox> Canvas::Render(const Surface& surface) {
    if (!std::exchange(_changed, false)) {
        return {};
    }
    Frames& frames = *_frames;
    Collect(frames.Next, &frames.Shown);

    // For a moment after a resize, a window's surface and its canvas may differ in size.
    const PixelBox whole{0, 0, surface.Width, surface.Height};
    frames.Damaged.Clear();
    if (std::exchange(frames.AllDamaged, false)) {
        frames.Damaged.Add(whole);
    } else {
        frames.Next.CompareWith(frames.Shown, [&](const PixelBox& box) { frames.Damaged.Add(box.Intersect(whole)); });
    }
    std::swap(frames.Shown, frames.Next);
    frames.Next.Reset(_pixelHeight);

    if (!frames.Damaged.Boxes().empty()) {
        PaintAreas(frames.Shown.Items(), frames.Damaged.Boxes(), surface);
    }
    return frames.Damaged.Boxes();
}

Picture Canvas::Snapshot() {
    Picture picture(_pixelWidth, _pixelHeight);
    const PixelBox whole{0, 0, _pixelWidth, _pixelHeight};
    if (!whole.IsEmpty()) {
        DrawList list(DrawList::Use::Once);
        Collect(list);
        PaintAreas(list.Items(), {&whole, 1}, picture.AsSurface());
    }
    return picture;
}

void Canvas::Collect(DrawList& list, const DrawList* previous) {
    list.Reset(_pixelHeight, previous);
    const Vec2 size = Vec2{static_cast<float>(_pixelWidth), static_cast<float>(_pixelHeight)} / _scale;
    _root.Collect(list,
                  {.ToScreen = Transform::Onto({0, 0, _scale, _scale}),
                   .PixelsPerUnit = _scale,
                   .Size = size,
                   .Rounded = Edges(_pixelWidth, _pixelHeight),
                   .Clip = {0, 0, _pixelWidth, _pixelHeight}},
                  list.Top());
}

} // namespace Noruk::Engine
