#include "sheets/Image.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <algorithm>

namespace Noruk::Sheets {
namespace {

constexpr int Alpha = 3;
constexpr int Opaque = 255;

int Channel(Color color, int index) {
    return static_cast<int>(color >> (8 * (Alpha - index))) & Opaque;
}

void BlendOver(std::uint8_t* pixel, Color color) {
    const int own = Channel(color, Alpha);
    const int kept = pixel[Alpha] * (Opaque - own) / Opaque;
    if (own == 0) {
        return;
    }
    for (int i = 0; i < Alpha; ++i) {
        pixel[i] = static_cast<std::uint8_t>((Channel(color, i) * own + pixel[i] * kept) / (own + kept));
    }
    pixel[Alpha] = static_cast<std::uint8_t>(own + kept);
}

} // namespace

Image::Image(int width, int height, Color background)
    : _width(width), _height(height), _bytes(static_cast<std::size_t>(width) * height * Channels) {
    Fill(0, 0, width, height, background);
}

Image Image::FromSheet(const Sheet& sheet) {
    const int width = sheet.Frames.front().Width() * sheet.StoredScale;
    Image image(width * static_cast<int>(sheet.Frames.size()), sheet.Frames.front().Height() * sheet.StoredScale, 0);
    int left = 0;
    for (const Picture& frame : sheet.Frames) {
        image.Draw(frame, left, 0, sheet.StoredScale);
        left += width;
    }
    return image;
}

void Image::Fill(int left, int top, int width, int height, Color color) {
    for (int y = std::max(top, 0); y < std::min(top + height, _height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + width, _width); ++x) {
            BlendOver(&_bytes[(static_cast<std::size_t>(y) * _width + x) * Channels], color);
        }
    }
}

void Image::Draw(const Picture& picture, int left, int top, int scale) {
    picture.ForEachDrawn(
        [&](int x, int y, Pixel pixel) { Fill(left + x * scale, top + y * scale, scale, scale, pixel.Rgba); });
}

std::string Image::Png() const {
    std::string png;
    const auto append = [](void* text, void* data, int size) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
    };
    if (stbi_write_png_to_func(append, &png, _width, _height, Channels, _bytes.data(), 0) == 0) {
        throw std::bad_alloc();
    }
    return png;
}

} // namespace Noruk::Sheets
