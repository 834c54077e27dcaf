#include "engine/canvas/draw/Painter.h"

#include "engine/canvas/draw/Layer.h"
#include "engine/canvas/draw/MeshShader.h"
#include "engine/canvas/draw/PixmanImage.h"
#include "engine/canvas/draw/Rounding.h"

namespace Noruk::Engine {

namespace {

/// Turned or mirrored text goes through a picture of its own, which must stay of a sane size.
constexpr std::int64_t MaxTextPixels = std::int64_t{1} << 22;

bool IsPlainFill(const DrawItem& item) {
    return std::holds_alternative<SolidPaint>(item.Fill) && item.Place.IsUpright() && IsOpaque(item.Tint);
}

/// A tint that only fades.
bool IsWhite(std::uint32_t tint) {
    return tint == (tint >> 24) * 0x01010101U;
}

/// The pixels of a texture that a window shows, and so the only ones that sampling may reach.
PixelBox TexelsUnder(const TexturePaint& paint) {
    constexpr float Slack = 0.01F; // windows come as fractions of the texture
    const Rect window = Transform::Onto(paint.Window).Extent();
    const int height = paint.Source->Height();
    return {PixelBelow(window.X + Slack), height - PixelAbove(window.Top() - Slack), PixelAbove(window.Right() - Slack),
            height - PixelBelow(window.Y + Slack)};
}

/// Draws items on one surface, each within an area that lies inside its visible box.
class Painter {
public:
    explicit Painter(const Surface& surface)
        : _surface{surface.Pixels, surface.Stride, {0, 0, surface.Width, surface.Height}},
          _target(PixmanImage::Opaque(_surface)) {}

    void Fill(const PixelBox& area, std::uint32_t pixel) const {
        if (!pixman_fill(_surface.Pixels, _surface.Stride, 32, area.Left, area.Top, area.Width(), area.Height(),
                         pixel)) {
            _target.Compose(PIXMAN_OP_SRC, PixmanImage::Solid(pixel), {}, area);
        }
    }

    void Draw(const DrawItem& item, const PixelBox& area, SolidPaint) {
        if (IsPlainFill(item)) {
            Fill(area, item.Tint);
        } else {
            _target.Compose(PIXMAN_OP_OVER, PixmanImage::Solid(item.Tint), Outline(item), area);
        }
    }

    void Draw(const DrawItem& item, const PixelBox& area, const TexturePaint& paint) {
        const Texture& texture = *paint.Source;
        // pixman wants a mutable pointer even for what it only reads.
        const Layer whole{const_cast<std::uint32_t*>(texture.Pixels().data()),
                          texture.Width(),
                          {0, 0, texture.Width(), texture.Height()}};
        const PixelBox texels = TexelsUnder(paint);
        const bool repeats = texels.IsEmpty() || texels.Intersect(whole.Box) != texels;
        const Layer source = repeats ? whole : Layer{whole.At(texels.Left, texels.Top), whole.Stride, texels};
        const Rect& window = paint.Window;
        const Transform toTexels =
            Transform::Onto({window.X, static_cast<float>(texture.Height()) - window.Y, window.Width, -window.Height});
        const Sampler sampler(source, toTexels, item, repeats);
        if (paint.Filter == Sampling::Point && item.Place.IsUpright()) {
            sampler.Blit(_surface, area, item.Tint, _columns, repeats || !texture.HasInkRuns() ? nullptr : &texture);
        } else {
            DrawTinted(item, area, PixmanImage::Sampled(sampler, paint.Filter));
        }
    }

    void Draw(const DrawItem& item, const PixelBox& area, const MeshPaint& paint) {
        const Layer layer = ClearedLayer(_drawing, area);
        ShadeMesh(*paint.Shape, item.Place * Transform::Onto({0, 0, 1 / paint.Size.X, 1 / paint.Size.Y}), layer);
        DrawTinted(item, area, PixmanImage(layer));
    }

    void Draw(const DrawItem& item, const PixelBox& area, const TextPaint& run) {
        const PixelBox& ink = run->Ink;
        const auto width = static_cast<float>(ink.Width());
        const auto height = static_cast<float>(ink.Height());
        if (item.Place.XAxis == Vec2{width, 0} && item.Place.YAxis == Vec2{0, -height}) {
            const int shiftX = PixelBelow(item.Place.Origin.X) - ink.Left;
            const int shiftY = PixelBelow(item.Place.Origin.Y) - ink.Bottom;
            run->Draw({_surface.At(area.Left, area.Top), _surface.Stride, area.Moved(-shiftX, -shiftY)}, item.Tint);
        } else if (ink.Area() <= MaxTextPixels) {
            const Layer layer = ClearedLayer(_drawing, ink);
            run->Draw(layer, item.Tint);
            const Transform toInk =
                Transform::Onto({static_cast<float>(ink.Left), static_cast<float>(ink.Bottom), width, -height});
            _target.Compose(PIXMAN_OP_OVER, PixmanImage::Sampled({layer, toInk, item, false}, Sampling::Bilinear),
                            Outline(item), area);
        }
    }

private:
    static Layer ClearedLayer(std::vector<std::uint32_t>& memory, const PixelBox& box) {
        memory.assign(static_cast<std::size_t>(box.Area()), 0);
        return {memory.data(), box.Width(), box};
    }

    /// The mask of a rotated item; an upright one needs none.
    static PixmanImage Outline(const DrawItem& item) {
        return item.Place.IsUpright() ? PixmanImage() : PixmanImage::Quad(item.Place, item.Visible);
    }

    void DrawTinted(const DrawItem& item, const PixelBox& area, const PixmanImage& source) {
        if (item.Tint == OpaqueWhite) {
            _target.Compose(PIXMAN_OP_OVER, source, Outline(item), area);
        } else if (IsWhite(item.Tint) && item.Place.IsUpright()) {
            _target.Compose(PIXMAN_OP_OVER, source, PixmanImage::Solid(item.Tint), area);
        } else {
            // In one step a coloured mask would act as a filter on the background too, not as a tint.
            const PixmanImage tinted(ClearedLayer(_tinting, area));
            tinted.Compose(PIXMAN_OP_SRC, source, PixmanImage::ChannelFactors(item.Tint), area);
            _target.Compose(PIXMAN_OP_OVER, tinted, Outline(item), area);
        }
    }

    Layer _surface;
    PixmanImage _target;
    std::vector<std::uint32_t> _drawing;
    std::vector<std::uint32_t> _tinting;
    std::vector<int> _columns;
};

} // namespace

void PaintAreas(std::span<const DrawItem> items, std::span<const PixelBox> areas, const Surface& surface) {
    Painter painter(surface);
    for (const PixelBox& area : areas) {
        // Nothing under the last solid that hides the whole area can show.
        const auto cover = std::find_if(items.rbegin(), items.rend(), [&area](const DrawItem& item) {
            return item.Visible.Intersect(area) == area && IsPlainFill(item);
        });
        painter.Fill(area, cover == items.rend() ? OpaqueBlack : cover->Tint);
        for (const DrawItem& item : std::span(cover.base(), items.end())) {
            const PixelBox part = item.Visible.Intersect(area);
            if (!part.IsEmpty()) {
                std::visit([&](const auto& paint) { painter.Draw(item, part, paint); }, item.Fill);
            }
        }
    }
}

} // namespace Noruk::Engine
