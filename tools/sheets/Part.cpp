#include "sheets/Part.h"

#include <fmt/core.h>

#include <algorithm>

namespace Noruk::Sheets {
namespace {

/// Every grid gets room for an outline, whether it has one or not.
constexpr int Border = 1;

enum class Mirror { None, Even, Odd };

Mirror TakeMirror(Arguments& arguments) {
    const std::string mirror = arguments.Text("mirror").value_or("");
    if (!mirror.empty() && mirror != "even" && mirror != "odd") {
        arguments.Fail("mirror is even or odd");
    }
    return mirror.empty() ? Mirror::None : mirror == "even" ? Mirror::Even : Mirror::Odd;
}

std::string RowKeys(const Statement& row, std::size_t column, Mirror mirror) {
    const std::string& keys = row.Words[column];
    if (mirror == Mirror::None) {
        return keys;
    }
    return keys + std::string(keys.rbegin() + (mirror == Mirror::Odd ? 1 : 0), keys.rend());
}

Picture ParseGrid(const std::vector<Statement>& rows, std::size_t column, Mirror mirror, const Palette& palette) {
    std::size_t width = 0;
    for (const Statement& row : rows) {
        if (mirror != Mirror::None && row.Words[column].size() != rows.front().Words[column].size()) {
            throw SourceError(row, "the rows of a mirrored part must be equally long");
        }
        width = std::max(width, RowKeys(row, column, mirror).size());
    }
    Picture grid(static_cast<int>(width) + 2 * Border, static_cast<int>(rows.size()) + 2 * Border);
    int y = Border;
    for (const Statement& row : rows) {
        int x = Border;
        for (const char key : RowKeys(row, column, mirror)) {
            grid.Set(x++, y, palette.Get(key, row));
        }
        ++y;
    }
    return grid;
}

} // namespace

std::vector<std::pair<std::string, Part>> ParseParts(const Statement& definition, const Palette& palette) {
    constexpr Point Inset{Border, Border};
    Arguments arguments(definition);
    const bool outlined = arguments.Flag("outline");
    const Mirror mirror = TakeMirror(arguments);
    const Point pivot = arguments.Pair("pivot").value_or(Point{}) + Inset;
    std::optional<Point> tip = arguments.Pair("tip");
    if (tip) {
        tip = *tip + Inset;
    }
    const std::vector<std::string> names = arguments.RemainingWords();
    arguments.Finish();
    if (names.empty() || definition.Body.empty()) {
        arguments.Fail("a part needs a name and a grid");
    }
    for (const Statement& row : definition.Body) {
        if (row.Words.size() != names.size() || !row.Body.empty()) {
            throw SourceError(row, fmt::format("expected {} grid(s) side by side, evenly indented", names.size()));
        }
    }

    std::vector<std::pair<std::string, Part>> parts;
    for (std::size_t column = 0; column < names.size(); ++column) {
        Picture grid = ParseGrid(definition.Body, column, mirror, palette);
        if (outlined) {
            grid.Paint(grid.Rim(palette.Get(Palette::InkKey, definition)), 0, 0, Blend::Over);
        }
        parts.emplace_back(names[column], Part{std::move(grid), pivot, tip});
    }
    return parts;
}

} // namespace Noruk::Sheets
