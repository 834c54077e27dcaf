#include "base/Text.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <cassert>

namespace Noruk::Base {

namespace {

constexpr char32_t FirstPaired = 0x10000;
constexpr char32_t FirstHighSurrogate = 0xD800;
constexpr char32_t FirstLowSurrogate = 0xDC00;
constexpr char32_t LastSurrogate = 0xDFFF;

int UnitsOf(char32_t character) {
    return character >= FirstPaired ? 2 : 1;
}

/// In UTF-16 the paired characters sort before U+E000 to U+FFFF.
char32_t OrdinalRank(char32_t character) {
    constexpr char32_t PastUnicode = 0x110000;
    return character > LastSurrogate && character < FirstPaired ? character + PastUnicode : character;
}

utf8proc_category_t CategoryOf(char32_t character) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(character));
}

} // namespace

char32_t NextCharacter(std::string_view text, std::size_t& offset) {
    assert(offset < text.size());
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data() + offset);
    if (*bytes < 0x80) {
        ++offset;
        return *bytes;
    }
    utf8proc_int32_t character = 0;
    const auto size = utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(text.size() - offset), &character);
    offset += size > 0 ? static_cast<std::size_t>(size) : 1;
    return size > 0 ? static_cast<char32_t>(character) : ReplacementCharacter;
}

void AppendCharacter(std::string& text, char32_t character) {
    const auto code = static_cast<utf8proc_int32_t>(character);
    std::array<utf8proc_uint8_t, 4> bytes{};
    const auto size = utf8proc_encode_char(utf8proc_codepoint_valid(code) ? code : ReplacementCharacter, bytes.data());
    text.append(bytes.begin(), bytes.begin() + size);
}

void PopCharacter(std::string& text) {
    text.resize(Truncate(text, Length(text) - 1).size());
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string result;
    for (std::size_t offset = 0; offset < text.size();) {
        result += NextCharacter(text, offset);
    }
    return result;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string result;
    for (const char32_t character : ToUtf32(text)) {
        if (character < FirstPaired) {
            result += static_cast<char16_t>(character);
        } else {
            result += static_cast<char16_t>(FirstHighSurrogate + ((character - FirstPaired) >> 10));
            result += static_cast<char16_t>(FirstLowSurrogate + (character & 0x3FF));
        }
    }
    return result;
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t character : text) {
        AppendCharacter(result, character);
    }
    return result;
}

std::string ToUtf8(std::u16string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t character = text[i];
        const bool isHigh = character >= FirstHighSurrogate && character < FirstLowSurrogate;
        if (isHigh && i + 1 < text.size() && text[i + 1] >= FirstLowSurrogate && text[i + 1] <= LastSurrogate) {
            character = FirstPaired + ((character - FirstHighSurrogate) << 10) + (text[++i] - FirstLowSurrogate);
        }
        AppendCharacter(result, character);
    }
    return result;
}

bool IsValidUtf8(std::string_view text) {
    return ToUtf8(ToUtf32(text)) == text;
}

int Length(std::string_view text) {
    int length = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        length += UnitsOf(NextCharacter(text, offset));
    }
    return length;
}

std::string_view Truncate(std::string_view text, int maxLength) {
    int length = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        length += UnitsOf(NextCharacter(text, offset));
        if (length > maxLength) {
            return text.substr(0, start);
        }
    }
    return text;
}

int CompareOrdinal(std::string_view a, std::string_view b) {
    std::size_t inA = 0;
    std::size_t inB = 0;
    while (inA < a.size() && inB < b.size()) {
        const char32_t fromA = OrdinalRank(NextCharacter(a, inA));
        const char32_t fromB = OrdinalRank(NextCharacter(b, inB));
        if (fromA != fromB) {
            return fromA < fromB ? -1 : 1;
        }
    }
    if (inA < a.size() || inB < b.size()) {
        return inA < a.size() ? 1 : -1;
    }
    return a.compare(b); // Different invalid bytes stay different keys.
}

bool IsLetter(char32_t character) {
    const auto category = CategoryOf(character);
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

bool IsLetterOrDigit(char32_t character) {
    return IsLetter(character) || CategoryOf(character) == UTF8PROC_CATEGORY_ND;
}

bool IsWhiteSpace(char32_t character) {
    constexpr char32_t NextLine = 0x85;
    const auto category = CategoryOf(character);
    return (character >= U'\t' && character <= U'\r') || character == NextLine ||
           (category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP);
}

bool IsControl(char32_t character) {
    return CategoryOf(character) == UTF8PROC_CATEGORY_CC;
}

char32_t ToLower(char32_t character) {
    return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(character)));
}

char32_t ToUpper(char32_t character) {
    return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(character)));
}

std::string ToLower(std::string_view text) {
    std::string result;
    for (std::size_t offset = 0; offset < text.size();) {
        AppendCharacter(result, ToLower(NextCharacter(text, offset)));
    }
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

std::string_view Trim(std::string_view text) {
    std::size_t begin = text.size();
    std::size_t end = text.size();
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (!IsWhiteSpace(NextCharacter(text, offset))) {
            begin = std::min(begin, start);
            end = offset;
        }
    }
    return text.substr(begin, end - begin);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string result;
    for (std::string_view before; const std::string& piece : pieces) {
        result.append(before).append(piece);
        before = separator;
    }
    return result;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    assert(!from.empty());
    std::string result;
    for (auto at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    return text.starts_with(Mark) ? text.substr(Mark.size()) : text;
}

} // namespace Noruk::Base
