#include "sheets/Palette.h"

#include <fmt/core.h>

#include <charconv>

namespace Noruk::Sheets {
namespace {

Color ParseColor(std::string digits, const Statement& where) {
    constexpr std::size_t RgbDigits = 6;
    constexpr std::size_t RgbaDigits = 8;
    constexpr int Hexadecimal = 16;
    if (digits.size() == RgbDigits) {
        digits += "FF";
    }
    Color color = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != RgbaDigits || std::from_chars(digits.data(), end, color, Hexadecimal).ptr != end) {
        throw SourceError(where, "a colour is RRGGBB, RRGGBBAA or a key of the main palette");
    }
    return color;
}

} // namespace

Palette::Palette(const Statement& definition, const Palette* fallback) : _fallback(fallback) {
    for (const Statement& row : definition.Body) {
        for (std::size_t i = 0; i < row.Words.size(); i += 2) {
            const std::string& key = row.Words[i];
            if (key.size() != 1 || key.front() == Pixel::EmptyKey || i + 1 == row.Words.size()) {
                throw SourceError(row, "a palette holds pairs of a one-character key and a colour");
            }
            const std::string& value = row.Words[i + 1];
            const bool isAlias = value.size() == 1 && fallback;
            const Color color = isAlias ? fallback->Get(value.front(), row).Rgba : ParseColor(value, row);
            if (!_colors.emplace(key.front(), color).second) {
                throw SourceError(row, fmt::format("the key '{}' is given twice", key));
            }
        }
    }
}

std::optional<Pixel> Palette::FindOwn(char key) const {
    const auto found = _colors.find(key);
    return found == _colors.end() ? std::nullopt : std::optional(Pixel{key, found->second});
}

Pixel Palette::Get(char key, const Statement& asker) const {
    if (key == Pixel::EmptyKey) {
        return {};
    }
    if (const auto own = FindOwn(key)) {
        return *own;
    }
    if (!_fallback) {
        throw SourceError(asker, fmt::format("the palette has no key '{}'", key));
    }
    return _fallback->Get(key, asker);
}

} // namespace Noruk::Sheets
