#include "sheets/IconFile.h"

#include "sheets/Image.h"

#include <array>

namespace Noruk::Sheets {
namespace {

constexpr std::array Sizes{16, 24, 32, 48, 64, 96, 256};
constexpr std::size_t HeaderBytes = 6;
constexpr std::size_t EntryBytes = 16;

/// Writes each value as `bytes` bytes, the lowest first.
void Append(std::string& file, int bytes, std::initializer_list<std::size_t> values) {
    for (const std::size_t value : values) {
        for (int i = 0; i < bytes; ++i) {
            file += static_cast<char>(value >> (8 * i));
        }
    }
}

Image Enlarge(const std::vector<Sheet>& drawings, int size) {
    const Picture* best = nullptr;
    for (const Sheet& drawing : drawings) {
        const Picture& picture = drawing.Frames.front();
        if (size % picture.Width() == 0 && (!best || picture.Width() > best->Width())) {
            best = &picture;
        }
    }
    if (!best) {
        throw std::runtime_error("no drawing fits an icon of size " + std::to_string(size));
    }
    Image image(size, size, 0);
    image.Draw(*best, 0, 0, size / best->Width());
    return image;
}

} // namespace

std::string IconFile(const std::vector<Sheet>& drawings) {
    std::string directory;
    std::string images;
    Append(directory, 2, {0, 1, Sizes.size()}); // reserved, "an icon", count
    for (const int size : Sizes) {
        const std::string png = Enlarge(drawings, size).Png();
        const auto side = static_cast<std::size_t>(size);
        Append(directory, 1, {side, side, 0, 0}); // 256 is written as 0; no palette; reserved
        Append(directory, 2, {1, 32});            // planes, bits a pixel
        Append(directory, 4, {png.size(), HeaderBytes + EntryBytes * Sizes.size() + images.size()});
        images += png;
    }
    return directory + images;
}

} // namespace Noruk::Sheets
