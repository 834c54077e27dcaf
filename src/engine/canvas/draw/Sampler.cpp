#include "engine/canvas/draw/Sampler.h"

#include "engine/canvas/Texture.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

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

/// Pixel art lays runs of one ink over runs of one background, so a blend is worked out only where either changes.
template <class Mix>
class RunBlend {
public:
    explicit RunBlend(Mix mix) : _mix(mix), _result(mix(_ink, _under)) {}

    std::uint32_t operator()(std::uint32_t ink, std::uint32_t under) {
        if (ink != _ink || under != _under) {
            _ink = ink;
            _under = under;
            _result = _mix(ink, under);
        }
        return _result;
    }

private:
    Mix _mix;
    std::uint32_t _ink = 0;
    std::uint32_t _under = 0;
    std::uint32_t _result;
};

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
          _ink(ink),
          _down(sampler.Map.Origin.Y, sampler.Map.YAxis.Y, _source.Box.Height(), sampler.Repeats) {
        const Axis across(sampler.Map.Origin.X, sampler.Map.XAxis.X, _source.Box.Width(), sampler.Repeats);
        const auto width = static_cast<std::size_t>(area.Width());
        columns.resize(width);
        int x = area.Left - _box.Left;
        std::ranges::generate(columns, [&] { return across.Nearest(x++); });
        const auto [left, right] = std::ranges::minmax(columns);
        _left = left;
        _textureLeft = _source.Box.Left + left;
        _textureRight = _source.Box.Left + right + 1;
        _mirrored = columns.front() > columns.back();
        if (ink) {
            columns.resize(width + static_cast<std::size_t>(right - left + 2));
            MapColumnsBack({columns.data(), width}, {columns.data() + width, columns.size() - width});
        }
        _columns = {columns.data(), width};
        _firstPast = {columns.data() + width, columns.size() - width};
    }

    /// After a frame's sleep the sprite has left the caches, and its rows lie too far apart in their strip for the
    /// processor to guess the next. Asked for together, they arrive together.
    void Prefetch() const {
        int last = -1;
        for (int y = _area.Top; y < _area.Bottom; ++y) {
            const int row = RowAt(y);
            if (row == std::exchange(last, row)) {
                continue; // magnified, the rows come again
            }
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
        int lastRow = -1;
        std::span<const InkRun> runs;
        for (int y = _area.Top; y < _area.Bottom; ++y) {
            const int row = RowAt(y);
            const std::uint32_t* texels = _source.At(_source.Box.Left, row);
            std::uint32_t* pixels = target.At(_area.Left, y);
            if (!_ink) {
                draw(texels, pixels, 0, std::ssize(_columns));
                continue;
            }
            if (row != std::exchange(lastRow, row)) {
                runs = InkOf(row);
            }
            for (const InkRun& run : runs) {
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

    /// For each source column c from the leftmost shown to one past the rightmost, the index of the first of the area's
    /// columns that shows c or a column beyond it, or, mirrored, one before c. The columns run one way, so one walk
    /// along them finds every index.
    void MapColumnsBack(std::span<const int> columns, std::span<int> firstPast) const {
        const auto count = std::ssize(columns);
        std::ptrdiff_t index = _mirrored ? count : 0;
        for (std::size_t bound = 0; bound < firstPast.size(); ++bound) {
            const int column = _left + static_cast<int>(bound);
            if (_mirrored) {
                while (index > 0 && columns[index - 1] < column) {
                    --index;
                }
            } else {
                while (index < count && columns[index] < column) {
                    ++index;
                }
            }
            firstPast[bound] = static_cast<int>(index);
        }
    }

    /// The area's columns that show a run, as [first, end) indices into the columns.
    [[nodiscard]] std::pair<std::ptrdiff_t, std::ptrdiff_t> SpanOf(const InkRun& run) const {
        const auto before = [this](int textureColumn) {
            const int last = static_cast<int>(_firstPast.size()) - 1;
            const int bound = std::clamp(textureColumn - _source.Box.Left - _left, 0, last);
            return _firstPast[bound];
        };
        return _mirrored ? std::pair{before(run.End), before(run.Begin)}
                         : std::pair{before(run.Begin), before(run.End)};
    }

    const Layer& _source;
    const PixelBox& _box;
    const PixelBox& _area;
    std::span<const int> _columns;
    std::span<const int> _firstPast;
    const Texture* _ink;
    Axis _down;
    int _left = 0; ///< the leftmost source column shown, from the source's edge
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

    // Each kind of tint has a loop of its own, the blend being compiled into it, so that the only branches left are
    // those that pixel art makes predictable: long runs of opaque ink, of clear, and of one blend.
    using Span = std::ptrdiff_t;
    const auto blendEach = [&](auto blend) {
        blit.ForEachSpan(target, [&](const std::uint32_t* texels, std::uint32_t* pixels, Span first, Span end) {
            for (Span i = first; i < end; ++i) {
                if (const std::uint32_t texel = texels[blit.Column(i)]; texel != 0) {
                    pixels[i] = blend(texel, pixels[i]);
                }
            }
        });
    };
    if (tint == OpaqueWhite) {
        RunBlend blend([](std::uint32_t texel, std::uint32_t under) { return Over(texel, under); });
        blit.ForEachSpan(target, [&](const std::uint32_t* texels, std::uint32_t* pixels, Span first, Span end) {
            for (Span i = first; i < end; ++i) {
                if (const std::uint32_t texel = texels[blit.Column(i)]; IsOpaque(texel)) {
                    pixels[i] = texel;
                } else if (texel != 0) {
                    pixels[i] = blend(texel, pixels[i]);
                }
            }
        });
    } else if (const std::uint32_t alpha = tint >> 24; tint == alpha * 0x01010101U) {
        blendEach(RunBlend(
            [alpha](std::uint32_t texel, std::uint32_t under) { return Over(ScalePixel(texel, alpha), under); }));
    } else {
        blendEach(RunBlend([tint](std::uint32_t texel, std::uint32_t under) {
            const std::uint32_t color = Tinted(texel, tint);
            return IsOpaque(color) ? color : Over(color, under);
        }));
    }
}

} // namespace Noruk::Engine
