#include "sheets/ContactSheet.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Noruk::Sheets {
namespace {

constexpr Color Paper = 0xF7F3EAFF;
constexpr Color Mount = 0xE4DED0FF;
constexpr Color Ink = 0x1C2230FF;
constexpr int Gap = 4;

constexpr int GlyphWidth = 3;
constexpr int GlyphHeight = 5;
constexpr int TextScale = 2;
constexpr int Advance = (GlyphWidth + 1) * TextScale;
constexpr int LabelHeight = (GlyphHeight + 2) * TextScale;
constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyz0123456789_+/";
/// One octal digit a row, from the top.
constexpr std::array<int, Letters.size()> Glyphs{
    025755, 065656, 034443, 065556, 074647, 074644, 034553, 055755, 072227, 011152, 055655, 044447, 057755,
    065555, 025552, 065644, 025563, 065655, 034216, 072222, 055557, 055552, 055775, 055255, 055222, 071247,
    075557, 026227, 061247, 061216, 055711, 074616, 034757, 071222, 075757, 075716, 000007, 002720, 011244};

Picture Lettering(std::string_view text) {
    Picture picture(static_cast<int>(text.size()) * (GlyphWidth + 1), GlyphHeight);
    int left = 0;
    for (const unsigned char c : text) {
        const std::size_t index = Letters.find(static_cast<char>(std::tolower(c)));
        int bits = index == std::string_view::npos ? 0 : Glyphs[index];
        for (int cell = GlyphWidth * GlyphHeight - 1; bits != 0; --cell, bits /= 2) {
            if (bits % 2 != 0) {
                picture.Set(left + cell % GlyphWidth, cell / GlyphWidth, {Palette::InkKey, Ink});
            }
        }
        left += GlyphWidth + 1;
    }
    return picture;
}

struct Cell {
    Picture Frame;
    int Scale;
    std::string Label;
    int Left = 0;
    int Top = 0;

    [[nodiscard]] int Width() const {
        return std::max(Frame.Width() * Scale, static_cast<int>(Label.size()) * Advance) + Gap;
    }
};

std::vector<Cell> CellsOf(const Sheet& sheet, const ContactOptions& options) {
    std::vector<Cell> cells;
    for (std::size_t i = 0; i < (options.FirstFrameOnly ? 1 : sheet.Frames.size()); ++i) {
        Picture frame = sheet.Frames[i];
        if (options.Silhouettes) {
            frame.ForEachDrawn([&](int x, int y, Pixel) { frame.Set(x, y, {Palette::InkKey, Ink}); });
        }
        const std::string name = options.Names && i == 0 ? sheet.Path.substr(sheet.Path.rfind('/') + 1) : "";
        cells.push_back({std::move(frame), ImageScale * options.Zoom, name});
    }
    if (options.Zoom > 1) {
        cells.push_back({cells.front().Frame, ImageScale, ""});
    }
    return cells;
}

} // namespace

Image MakeContactSheet(const std::vector<Sheet>& sheets, const ContactOptions& options) {
    std::vector<Cell> placed;
    int left = Gap;
    int top = Gap;
    int right = Gap;
    int bottom = Gap;
    for (const Sheet& sheet : sheets) {
        std::vector<Cell> cells = CellsOf(sheet, options);
        // A strip starts a new row unless all of it fits; only one wider than the page is broken.
        int needed = 0;
        for (const Cell& cell : cells) {
            needed += cell.Width();
        }
        for (Cell& cell : cells) {
            if (left + std::max(needed, cell.Width()) > options.Width) {
                left = Gap;
                top = bottom;
            }
            needed = 0;
            cell.Left = left;
            cell.Top = top + LabelHeight;
            left += cell.Width();
            right = std::max(right, left);
            bottom = std::max(bottom, cell.Top + cell.Frame.Height() * cell.Scale + Gap);
            placed.push_back(std::move(cell));
        }
    }

    Image image(right, bottom, Mount);
    for (const Cell& cell : placed) {
        image.Fill(cell.Left, cell.Top, cell.Frame.Width() * cell.Scale, cell.Frame.Height() * cell.Scale, Paper);
        image.Draw(cell.Frame, cell.Left, cell.Top, cell.Scale);
        image.Draw(Lettering(cell.Label), cell.Left, cell.Top - LabelHeight + TextScale, TextScale);
    }
    return image;
}

} // namespace Noruk::Sheets
