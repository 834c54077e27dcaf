#pragma once

#include "engine/canvas/Color.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Noruk::Engine {

class Texture;

/// Texels [Begin, End) of a row, none of them fully clear.
struct InkRun {
    std::uint16_t Begin;
    std::uint16_t End;
};

using TexturePtr = std::shared_ptr<const Texture>;

/// A picture in memory that never changes. Everything that shows it shares it, and the last to let go frees it.
class Texture {
public:
    /// Takes width × height premultiplied 0xAARRGGBB pixels, top row first.
    Texture(int width, int height, std::vector<std::uint32_t> pixels);

    /// Makes a texture of width × height colours, bottom row first (index y × width + x, y upward).
    [[nodiscard]] static TexturePtr FromColors(int width, int height, std::span<const Color> colors);

    /// Null when the bytes are not a readable PNG file.
    [[nodiscard]] static TexturePtr FromPng(std::string_view bytes);

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    [[nodiscard]] std::span<const std::uint32_t> Pixels() const { return _pixels; }

    /// Whether the texture knows the runs of its rows. A picture with ink nearly everywhere keeps none.
    [[nodiscard]] bool HasInkRuns() const { return !_rowRuns.empty(); }
    /// The runs of row `y` (top row 0), left to right; none for a clear row.
    [[nodiscard]] std::span<const InkRun> InkRuns(int y) const {
        return std::span(_runs).subspan(_rowRuns[y], _rowRuns[y + 1] - _rowRuns[y]);
    }

private:
    void FindInkRuns();

    int _width;
    int _height;
    std::vector<std::uint32_t> _pixels;
    std::vector<std::uint32_t> _rowRuns; ///< where each row's runs begin in `_runs`, and where the last one's end
    std::vector<InkRun> _runs;
};

} // namespace Noruk::Engine
