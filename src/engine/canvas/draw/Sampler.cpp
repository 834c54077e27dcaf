#include "engine/canvas/draw/Sampler.h"

#include <algorithm>
#include <cmath>

namespace Noruk::Engine {

namespace {

constexpr int FractionBits = 16;

/// One direction of an upright map.
class Axis {
public:
    Axis(float origin, float step, int size, bool repeats)
        : _step(ToFixed(step)), _first(ToFixed(origin) + ((_step + 1) >> 1) - 1), _size(size), _repeats(repeats) {}

    /// The source pixel under the middle of a target pixel; on a boundary, the earlier one.
    [[nodiscard]] int Nearest(int pixel) const {
        const auto index = static_cast<int>((_first + _step * pixel) >> FractionBits);
        if (index >= 0 && index < _size) {
            return index;
        }
        return _repeats ? (index % _size + _size) % _size : std::clamp(index, 0, _size - 1);
    }

private:
    std::int64_t _step;
    std::int64_t _first;
    int _size;
    bool _repeats;
};

std::uint32_t Tinted(std::uint32_t pixel, std::uint32_t tint) {
    std::uint32_t result = 0;
    for (const int shift : {0, 8, 16, 24}) {
        result |= ScalePixel(pixel & 0xFFU << shift, tint >> shift & 0xFF);
    }
    return result;
}

void Prefetch(const std::uint32_t* pixels, int lastIndex) {
    constexpr int PixelsPerCacheLine = 16;
    for (int index = 0; index < lastIndex; index += PixelsPerCacheLine) {
        __builtin_prefetch(pixels + index);
    }
    __builtin_prefetch(pixels + lastIndex);
}

} // namespace

std::int32_t ToFixed(float value) {
    constexpr float Limit = 16000;
    const float bounded = value > -Limit ? std::min(value, Limit) : -Limit;
    return static_cast<std::int32_t>(std::lrint(bounded * (1 << FractionBits)));
}

Sampler::Sampler(const Layer& source, const Transform& toLayer, const DrawItem& item, bool repeats)
    : Source(source), Box(item.Visible), Repeats(repeats) {
    const Transform turn{item.Place.XAxis, item.Place.YAxis, {}};
    Map = {toLayer.Turn(turn.Undo({1, 0})), toLayer.Turn(turn.Undo({0, 1})),
           toLayer(item.Place.Undo(Corner(Box))) - Corner(Source.Box)};
}

void Sampler::Blit(const Layer& target, const PixelBox& area, std::uint32_t tint, std::vector<int>& columns) const {
    const Axis across(Map.Origin.X, Map.XAxis.X, Source.Box.Width(), Repeats);
    const Axis down(Map.Origin.Y, Map.YAxis.Y, Source.Box.Height(), Repeats);
    columns.resize(static_cast<std::size_t>(area.Width()));
    int x = area.Left - Box.Left;
    std::ranges::generate(columns, [&] { return across.Nearest(x++); });

    const auto rowAt = [&](int y) { return Source.At(Source.Box.Left, Source.Box.Top + down.Nearest(y - Box.Top)); };

    // After a frame's sleep the sprite has left the caches, and its rows lie too far apart in their strip for the
    // processor to guess the next. Asked for together, they arrive together.
    const auto [left, right] = std::ranges::minmax(columns);
    for (int y = area.Top; y < area.Bottom; ++y) {
        Prefetch(rowAt(y) + left, right - left);
    }

    // Pixel art comes in runs of one colour, so a colour is tinted only where it changes.
    const bool isTinted = tint != OpaqueWhite;
    std::uint32_t last = 0;
    std::uint32_t ink = 0;
    for (int y = area.Top; y < area.Bottom; ++y) {
        const std::uint32_t* row = rowAt(y);
        std::uint32_t* pixel = target.At(area.Left, y);
        for (const int column : columns) {
            if (const std::uint32_t texel = row[column]; texel != 0) {
                if (texel != last) {
                    last = texel;
                    ink = isTinted ? Tinted(texel, tint) : texel;
                }
                *pixel = IsOpaque(ink) ? ink : Over(ink, *pixel);
            }
            ++pixel;
        }
    }
}

} // namespace Noruk::Engine
