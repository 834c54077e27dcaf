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

/// One blit: which texels land on which pixels of the area, row by row and run by run.
class SpriteBlit {
public:
    SpriteBlit(const Sampler& sampler, const PixelBox& area, std::vector<int>& columns, const Texture* ink)
        : _source(sampler.Source),
          _box(sampler.Box),
          _area(area),
          _columns(columns),
          _ink(ink),
          _down(sampler.Map.Origin.Y, sampler.Map.YAxis.Y, _source.Box.Height(), sampler.Repeats) {
        const Axis across(sampler.Map.Origin.X, sampler.Map.XAxis.X, _source.Box.Width(), sampler.Repeats);
        _columns.resize(static_cast<std::size_t>(area.Width()));
        int x = area.Left - _box.Left;
        std::ranges::generate(_columns, [&] { return across.Nearest(x++); });
        const auto [left, right] = std::ranges::minmax(_columns);
        _textureLeft = _source.Box.Left + left;
        _textureRight = _source.Box.Left + right + 1;
        _mirrored = _columns.front() > _columns.back();
    }

    /// After a frame's sleep the sprite has left the caches, and its rows lie too far apart in their strip for the
    /// processor to guess the next. Asked for together, they arrive together.
    void Prefetch() const {
        for (int y = _area.Top; y < _area.Bottom; ++y) {
            const int row = RowAt(y);
            if (!_ink) {
                Engine::Prefetch(_source.At(_textureLeft, row), _textureRight - 1 - _textureLeft);
            } else if (const std::span runs = InkOf(row); !runs.empty()) {
                const int from = std::max<int>(runs.front().Begin, _textureLeft);
                Engine::Prefetch(_source.At(from, row), std::min<int>(runs.back().End, _textureRight) - 1 - from);
            }
        }
    }

    /// Hands `draw` each row's texels and pixels with the [first, end) indices into the columns that show ink.
    template <class Draw>
    void ForEachSpan(const Layer& target, const Draw& draw) const {
        for (int y = _area.Top; y < _area.Bottom; ++y) {
            const int row = RowAt(y);
            const std::uint32_t* texels = _source.At(_source.Box.Left, row);
            std::uint32_t* pixels = target.At(_area.Left, y);
            if (!_ink) {
                draw(texels, pixels, 0, std::ssize(_columns));
                continue;
            }
            for (const InkRun& run : InkOf(row)) {
                const auto [first, end] = SpanOf(run);
                draw(texels, pixels, first, end);
            }
        }
    }

    [[nodiscard]] int Column(std::ptrdiff_t index) const { return _columns[index]; }

private:
    [[nodiscard]] int RowAt(int y) const { return _source.Box.Top + _down.Nearest(y - _box.Top); }

    /// The runs of a texture row that reach into the area's columns.
    [[nodiscard]] std::span<const InkRun> InkOf(int textureRow) const {
        const std::span runs = _ink->InkRuns(textureRow);
        const auto first =
            std::ranges::partition_point(runs, [this](const InkRun& run) { return run.End <= _textureLeft; });
        const auto last = std::ranges::partition_point(first, runs.end(),
                                                       [this](const InkRun& run) { return run.Begin < _textureRight; });
        return {first, last};
    }

    /// The area's columns that show a run, as [first, end) indices into the columns.
    [[nodiscard]] std::pair<std::ptrdiff_t, std::ptrdiff_t> SpanOf(const InkRun& run) const {
        const int begin = run.Begin - _source.Box.Left;
        const int end = run.End - _source.Box.Left;
        const auto before = [this](int bound) {
            return _mirrored ? std::ranges::partition_point(_columns, [bound](int c) { return c >= bound; })
                             : std::ranges::partition_point(_columns, [bound](int c) { return c < bound; });
        };
        return {before(_mirrored ? end : begin) - _columns.begin(), before(_mirrored ? begin : end) - _columns.begin()};
    }

    const Layer& _source;
    const PixelBox& _box;
    const PixelBox& _area;
    std::vector<int>& _columns;
    const Texture* _ink;
    Axis _down;
    int _textureLeft = 0;
    int _textureRight = 0;
    bool _mirrored = false;
};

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
    const SpriteBlit blit(*this, area, columns, ink);
    blit.Prefetch();

    // Each kind of tint has a loop of its own, so that the only branches left are those that pixel art makes
    // predictable: long runs of opaque ink, and of clear.
    using Span = std::ptrdiff_t;
    if (tint == OpaqueWhite) {
        blit.ForEachSpan(target, [&](const std::uint32_t* texels, std::uint32_t* pixels, Span first, Span end) {
            for (Span i = first; i < end; ++i) {
                if (const std::uint32_t texel = texels[blit.Column(i)]; IsOpaque(texel)) {
                    pixels[i] = texel;
                } else if (texel != 0) {
                    pixels[i] = Over(texel, pixels[i]);
                }
            }
        });
    } else if (const std::uint32_t alpha = tint >> 24; tint == alpha * 0x01010101U) {
        blit.ForEachSpan(target, [&](const std::uint32_t* texels, std::uint32_t* pixels, Span first, Span end) {
            for (Span i = first; i < end; ++i) {
                if (const std::uint32_t texel = texels[blit.Column(i)]; texel != 0) {
                    pixels[i] = Over(ScalePixel(texel, alpha), pixels[i]);
                }
            }
        });
    } else {
        // Pixel art comes in runs of one colour, so a colour is tinted only where it changes.
        std::uint32_t last = 0;
        std::uint32_t color = 0;
        blit.ForEachSpan(target, [&](const std::uint32_t* texels, std::uint32_t* pixels, Span first, Span end) {
            for (Span i = first; i < end; ++i) {
                if (const std::uint32_t texel = texels[blit.Column(i)]; texel != 0) {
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
