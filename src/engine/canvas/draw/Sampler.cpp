#include "engine/canvas/draw/Sampler.h"

#include "engine/canvas/Texture.h"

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

void Sampler::Blit(const Layer& target, const PixelBox& area, std::uint32_t tint, std::vector<int>& columns,
                   const Texture* ink) const {
    const Axis across(Map.Origin.X, Map.XAxis.X, Source.Box.Width(), Repeats);
    const Axis down(Map.Origin.Y, Map.YAxis.Y, Source.Box.Height(), Repeats);
    columns.resize(static_cast<std::size_t>(area.Width()));
    int x = area.Left - Box.Left;
    std::ranges::generate(columns, [&] { return across.Nearest(x++); });

    // The texture's rows, and the columns of this area in texture coordinates.
    const auto rowAt = [&](int y) { return Source.Box.Top + down.Nearest(y - Box.Top); };
    const auto [left, right] = std::ranges::minmax(columns);
    const int textureLeft = Source.Box.Left + left;
    const int textureRight = Source.Box.Left + right + 1;

    // The spans of the area's columns that show ink in a texture row, as [first, last) indices into `columns`.
    const bool mirrored = columns.front() > columns.back();
    const auto spanOf = [&](const InkRun& run) {
        const int begin = run.Begin - Source.Box.Left;
        const int end = run.End - Source.Box.Left;
        const auto before = [&](int bound) {
            return mirrored ? std::ranges::partition_point(columns, [bound](int c) { return c >= bound; })
                            : std::ranges::partition_point(columns, [bound](int c) { return c < bound; });
        };
        const auto first = before(mirrored ? end : begin);
        const auto last = before(mirrored ? begin : end);
        return std::pair{first - columns.begin(), last - columns.begin()};
    };
    const auto inkOf = [&](int textureRow) {
        const std::span runs = ink->InkRuns(textureRow);
        const auto first =
            std::ranges::partition_point(runs, [&](const InkRun& run) { return run.End <= textureLeft; });
        const auto last = std::ranges::partition_point(first, runs.end(),
                                                       [&](const InkRun& run) { return run.Begin < textureRight; });
        return std::span(first, last);
    };

    // After a frame's sleep the sprite has left the caches, and its rows lie too far apart in their strip for the
    // processor to guess the next. Asked for together, they arrive together.
    for (int y = area.Top; y < area.Bottom; ++y) {
        const int row = rowAt(y);
        if (!ink) {
            Prefetch(Source.At(textureLeft, row), right - left);
        } else if (const std::span runs = inkOf(row); !runs.empty()) {
            const int from = std::max<int>(runs.front().Begin, textureLeft);
            Prefetch(Source.At(from, row), std::min<int>(runs.back().End, textureRight) - 1 - from);
        }
    }

    const auto drawRows = [&](const auto& draw) {
        for (int y = area.Top; y < area.Bottom; ++y) {
            const int row = rowAt(y);
            const std::uint32_t* texels = Source.At(Source.Box.Left, row);
            std::uint32_t* pixels = target.At(area.Left, y);
            if (!ink) {
                draw(texels, pixels, 0, std::ssize(columns));
                continue;
            }
            for (const InkRun& run : inkOf(row)) {
                const auto [first, end] = spanOf(run);
                draw(texels, pixels, first, end);
            }
        }
    };
    // Each kind of tint has a loop of its own, so that the only branches left are those that pixel art makes
    // predictable: long runs of opaque ink, and of clear.
    if (tint == OpaqueWhite) {
        drawRows([&](const std::uint32_t* texels, std::uint32_t* pixels, std::ptrdiff_t first, std::ptrdiff_t end) {
            for (std::ptrdiff_t i = first; i < end; ++i) {
                if (const std::uint32_t texel = texels[columns[i]]; IsOpaque(texel)) {
                    pixels[i] = texel;
                } else if (texel != 0) {
                    pixels[i] = Over(texel, pixels[i]);
                }
            }
        });
    } else if (const std::uint32_t alpha = tint >> 24; tint == alpha * 0x01010101U) {
        drawRows([&](const std::uint32_t* texels, std::uint32_t* pixels, std::ptrdiff_t first, std::ptrdiff_t end) {
            for (std::ptrdiff_t i = first; i < end; ++i) {
                if (const std::uint32_t texel = texels[columns[i]]; texel != 0) {
                    pixels[i] = Over(ScalePixel(texel, alpha), pixels[i]);
                }
            }
        });
    } else {
        // Pixel art comes in runs of one colour, so a colour is tinted only where it changes.
        std::uint32_t last = 0;
        std::uint32_t color = 0;
        drawRows([&](const std::uint32_t* texels, std::uint32_t* pixels, std::ptrdiff_t first, std::ptrdiff_t end) {
            for (std::ptrdiff_t i = first; i < end; ++i) {
                if (const std::uint32_t texel = texels[columns[i]]; texel != 0) {
                    if (texel != last) {
                        last = texel;
                        color = Tinted(texel, tint);
                    }
                    pixels[i] = IsOpaque(color) ? color : Over(color, pixels[i]);
                }
            }
        });
    }
}

} // namespace Noruk::Engine
