#include "sheets/Picture.h"

#include <algorithm>

namespace Noruk::Sheets {

Picture::Picture(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height) {}

Pixel Picture::At(int x, int y) const {
    return Contains(x, y) ? _pixels[Index(x, y)] : Pixel{};
}

std::optional<Margins> Picture::GetMargins() const {
    std::optional<Margins> margins;
    ForEachDrawn([&](int x, int y, Pixel) {
        const Margins m = margins.value_or(Margins{_width, _height, _width, _height});
        margins = {std::min(m.Left, x), std::min(m.Top, y), std::min(m.Right, _width - 1 - x),
                   std::min(m.Bottom, _height - 1 - y)};
    });
    return margins;
}

void Picture::Set(int x, int y, Pixel pixel) {
    if (Contains(x, y)) {
        _pixels[Index(x, y)] = pixel;
    }
}

void Picture::Paint(int x, int y, Pixel pixel, Blend blend) {
    const bool onEmpty = At(x, y).IsEmpty();
    if (pixel.IsEmpty() || (blend == Blend::Behind && !onEmpty) || (blend == Blend::Inside && onEmpty)) {
        return;
    }
    Set(x, y, blend == Blend::Erase ? Pixel{} : pixel);
}

void Picture::Paint(const Picture& other, int left, int top, Blend blend) {
    other.ForEachDrawn([&](int x, int y, Pixel pixel) { Paint(left + x, top + y, pixel, blend); });
}

Picture Picture::Rim(Pixel pixel) const {
    Picture rim(_width, _height);
    ForEachDrawn([&](int x, int y, Pixel) {
        rim.Set(x - 1, y, pixel);
        rim.Set(x + 1, y, pixel);
        rim.Set(x, y - 1, pixel);
        rim.Set(x, y + 1, pixel);
    });
    rim.Paint(*this, 0, 0, Blend::Erase);
    return rim;
}

} // namespace Noruk::Sheets
