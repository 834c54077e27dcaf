#include "engine/canvas/text/RichText.h"

#include "base/Parse.h"
#include "base/Text.h"

#include <charconv>

namespace Noruk::Engine {

namespace {

constexpr std::size_t LongestTag = std::string_view("<color=#RRGGBB>").size();
constexpr double LargestSize = 200;

bool IsInvisible(char32_t code) {
    const auto within = [code](char32_t first, char32_t last) { return code >= first && code <= last; };
    return Base::IsControl(code) || within(0x200B, 0x200F) || within(0x2028, 0x202E) || within(0x2060, 0x206F) ||
           within(0xFE00, 0xFE0F) || code == 0xFEFF;
}

std::optional<std::string_view> After(std::string_view prefix, std::string_view text) {
    return text.starts_with(prefix) ? std::optional(text.substr(prefix.size())) : std::nullopt;
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    /// `tag` is what stands between "<" and ">". False when that is no tag.
    bool TryApply(std::string_view tag) {
        if (const auto size = After("size=", tag)) {
            return TryOpenSize(*size);
        }
        if (const auto digits = After("color=#", tag)) {
            return TryOpenColor(*digits);
        }
        if (tag == "/size" && !_sizes.empty()) {
            _sizes.pop_back();
        } else if (tag == "/color" && !_colors.empty()) {
            _colors.pop_back();
        }
        return tag == "/size" || tag == "/color";
    }

    [[nodiscard]] Letter Style(char32_t code, bool yields) const {
        Letter letter{.Code = code, .Size = _sizes.empty() ? 0 : _sizes.back(), .Yields = yields};
        if (!_colors.empty()) {
            letter.Rgb = _colors.back();
        }
        return letter;
    }

private:
    bool TryOpenSize(std::string_view digits) {
        const double size = Base::ParseDouble(digits).value_or(0);
        if (size < 1 || size > LargestSize || digits.find_first_not_of("0123456789.") != std::string_view::npos) {
            return false;
        }
        _sizes.push_back(static_cast<float>(size));
        return true;
    }

    bool TryOpenColor(std::string_view digits) {
        std::uint32_t rgb = 0;
        const char* end = digits.data() + digits.size();
        if (digits.size() != 6 || std::from_chars(digits.data(), end, rgb, 16).ptr != end) {
            return false;
        }
        _colors.push_back(rgb);
        return true;
    }

    std::vector<float> _sizes;
    std::vector<std::uint32_t> _colors;
};

} // namespace

std::vector<Letter> ParseRichText(std::string_view text, bool markup) {
    std::vector<Letter> letters;
    letters.reserve(text.size());
    OpenTags tags;
    bool yields = false;
    for (std::size_t offset = 0; offset < text.size();) {
        if (markup && text[offset] == '<') {
            const std::size_t close = text.substr(offset, LongestTag).find('>');
            if (close != std::string_view::npos && tags.TryApply(text.substr(offset + 1, close - 1))) {
                offset += close + 1;
                continue;
            }
        }
        const char32_t code = Base::NextCharacter(text, offset);
        if (code == YieldingBegins || code == YieldingEnds) {
            yields = code == YieldingBegins;
        } else if (code == U'\t') {
            letters.push_back(tags.Style(U' ', yields));
        } else if (code == U'\n' || !IsInvisible(code)) {
            letters.push_back(tags.Style(code, yields));
        }
    }
    return letters;
}

} // namespace Noruk::Engine
