#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Noruk::Sheets {

/// 0xRRGGBBAA, not premultiplied.
using Color = std::uint32_t;

/// A pixel remembers the palette key that it was drawn with, so that swaps and masks can pick it out later.
struct Pixel {
    static constexpr char EmptyKey = '.';

    char Key = EmptyKey;
    Color Rgba = 0;

    [[nodiscard]] bool IsEmpty() const { return Key == EmptyKey; }
};

/// How new pixels meet those already there.
enum class Blend { Over, Behind, Inside, Erase };

/// The empty rows and columns around what is drawn.
struct Margins {
    int Left, Top, Right, Bottom;
};

/// A grid of art pixels. Outside it everything reads as empty and writes are dropped.
class Picture {
public:
    Picture(int width, int height);

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    [[nodiscard]] bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }
    [[nodiscard]] Pixel At(int x, int y) const;
    /// None for an empty picture.
    [[nodiscard]] std::optional<Margins> GetMargins() const;

    void Set(int x, int y, Pixel pixel);
    /// Like `Set`, but an empty pixel changes nothing.
    void Paint(int x, int y, Pixel pixel, Blend blend);
    void Paint(const Picture& other, int left, int top, Blend blend);

    /// The empty pixels that share an edge with a drawn one.
    [[nodiscard]] Picture Rim(Pixel pixel) const;

    /// Calls `visit(x, y, pixel)` for every pixel that is not empty.
    template <typename Visit>
    void ForEachDrawn(Visit visit) const {
        for (int y = 0; y < _height; ++y) {
            for (int x = 0; x < _width; ++x) {
                if (const Pixel& pixel = _pixels[Index(x, y)]; !pixel.IsEmpty()) {
                    visit(x, y, pixel);
                }
            }
        }
    }

private:
    [[nodiscard]] std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * _width + x; }

    int _width;
    int _height;
    std::vector<Pixel> _pixels;
};

} // namespace Noruk::Sheets
