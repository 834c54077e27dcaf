#pragma once

#include "sheets/Sheet.h"

namespace Noruk::Sheets {

/// Image pixels, as they go into a PNG file.
class Image {
public:
    Image(int width, int height, Color background);

    /// The sheet as the game loads it: its frames in a row.
    [[nodiscard]] static Image FromSheet(const Sheet& sheet);

    /// Blends the colour over the part of the rectangle that lies in the image.
    void Fill(int left, int top, int width, int height, Color color);
    void Draw(const Picture& picture, int left, int top, int scale);

    [[nodiscard]] std::string Png() const;

private:
    static constexpr int Channels = 4;

    int _width;
    int _height;
    std::vector<std::uint8_t> _bytes;
};

} // namespace Noruk::Sheets
