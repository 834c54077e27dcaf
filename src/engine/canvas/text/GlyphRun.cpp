#include "engine/canvas/text/GlyphRun.h"

#include "engine/canvas/draw/Rounding.h"
#include "engine/canvas/text/TextLayout.h"

namespace Noruk::Engine {

namespace {

/// Narrow letters need fractions of a pixel to be evenly spaced; square ones are sharper on whole pixels.
constexpr float SquareAdvance = 0.9F;

void BlendGlyph(const GlyphRun::Glyph& glyph, const Layer& layer, std::uint32_t color) {
    const PixelBox area = glyph.Box.Intersect(layer.Box);
    if (area.IsEmpty()) {
        return;
    }
    // Letters and their halo are mostly whole pixels of ink, which an opaque colour simply replaces.
    const int solid = IsOpaque(color) ? 255 : -1;
    const int width = area.Width();
    for (int y = area.Top; y < area.Bottom; ++y) {
        const std::uint8_t* coverage =
            &glyph.Mask->Coverage[(y - glyph.Box.Top) * glyph.Box.Width() + (area.Left - glyph.Box.Left)];
        std::uint32_t* pixels = layer.At(area.Left, y);
        for (int x = 0; x < width; ++x) {
            if (const int ink = coverage[x]; ink == solid) {
                pixels[x] = color;
            } else if (ink != 0) {
                pixels[x] = Over(ScalePixel(color, ink), pixels[x]);
            }
        }
    }
}

/// Grows what the mask covers by a pixel on every side. Faint edges add up, so that the rim comes out solid.
void Thicken(GlyphMask& mask) {
    const auto spread = [&mask](std::size_t step) {
        const std::vector<std::uint8_t> from = mask.Coverage;
        for (std::size_t i = 0; i < from.size(); ++i) {
            const int sum = (i >= step ? from[i - step] : 0) + from[i] + (i + step < from.size() ? from[i + step] : 0);
            mask.Coverage[i] = static_cast<std::uint8_t>(std::min(sum, 255));
        }
    };
    spread(1);
    spread(static_cast<std::size_t>(mask.Box.Width()));
}

} // namespace

GlyphRun::GlyphRun(const TextLayout& layout, Font& font, Vec2 labelSize, float pixelsPerUnit)
    : LabelSize(labelSize), PixelsPerUnit(pixelsPerUnit) {
    for (const TextLayout::Line& line : layout.Lines()) {
        const Vec2 start = layout.Pen(line) * pixelsPerUnit;
        const int baseline = -NearestPixel(start.Y);
        auto pen = static_cast<float>(NearestPixel(start.X));
        for (const Letter& letter : line.Letters) {
            const float size = letter.Size * pixelsPerUnit;
            const int phases = letter.Advance < SquareAdvance ? Font::PhasesPerPixel : 1;
            const int steps = NearestPixel(pen * static_cast<float>(phases));
            const int phase = (steps % phases + phases) % phases;
            auto mask = font.Mask(letter.Code, size, phase);
            if (const PixelBox box = mask->Box.Moved((steps - phase) / phases, baseline); !box.IsEmpty()) {
                Ink = Ink.Unite(box);
                Glyphs.push_back({std::move(mask), box, letter.Rgb});
            }
            pen += letter.Advance * size;
        }
    }
}

void GlyphRun::AddHalo(std::uint32_t rgb) {
    if (Glyphs.empty()) {
        return;
    }
    const int reach = std::max(1, NearestPixel(PixelsPerUnit));
    Ink = {Ink.Left - reach, Ink.Top - reach, Ink.Right + reach, Ink.Bottom + reach};

    std::vector<std::uint32_t> letters(static_cast<std::size_t>(Ink.Area()));
    Draw({letters.data(), Ink.Width(), Ink}, 0xFF000000);
    GlyphMask halo{Ink, std::vector<std::uint8_t>(letters.size())};
    std::ranges::transform(letters, halo.Coverage.begin(),
                           [](std::uint32_t pixel) { return static_cast<std::uint8_t>(pixel >> 24); });
    for (int i = 0; i < reach; ++i) {
        Thicken(halo);
    }
    Glyphs.insert(Glyphs.begin(), {std::make_shared<const GlyphMask>(std::move(halo)), Ink, rgb});
}

void GlyphRun::Draw(const Layer& layer, std::uint32_t tint) const {
    for (const Glyph& glyph : Glyphs) {
        BlendGlyph(glyph, layer, glyph.Rgb ? ScalePixel(0xFF000000 | *glyph.Rgb, tint >> 24) : tint);
    }
}

} // namespace Noruk::Engine
