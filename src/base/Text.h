#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8 throughout. Lengths and ordinal order count UTF-16 units, which is what saves, limits and servers
// agree on. A byte that is not valid UTF-8 counts as one U+FFFD; nothing here fails on it.
namespace Noruk::Base {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// The character at `offset`, which must be inside the text; moves `offset` past it.
[[nodiscard]] char32_t NextCharacter(std::string_view text, std::size_t& offset);
void AppendCharacter(std::string& text, char32_t character);
/// Removes the last character, whole; does nothing to an empty text.
void PopCharacter(std::string& text);

[[nodiscard]] std::u32string ToUtf32(std::string_view text);
[[nodiscard]] std::u16string ToUtf16(std::string_view text);
[[nodiscard]] std::string ToUtf8(std::u32string_view text);
[[nodiscard]] std::string ToUtf8(std::u16string_view text);
[[nodiscard]] bool IsValidUtf8(std::string_view text);

/// The length in UTF-16 units.
[[nodiscard]] int Length(std::string_view text);
/// The longest beginning of at most `maxLength` UTF-16 units that ends between two characters.
[[nodiscard]] std::string_view Truncate(std::string_view text, int maxLength);

/// Negative, zero or positive, comparing UTF-16 units.
[[nodiscard]] int CompareOrdinal(std::string_view a, std::string_view b);

/// Ordinal order for maps and sorting; looks up by `std::string_view` too.
struct OrdinalLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return CompareOrdinal(a, b) < 0; }
};

[[nodiscard]] bool IsLetter(char32_t character);
[[nodiscard]] bool IsLetterOrDigit(char32_t character);
[[nodiscard]] bool IsWhiteSpace(char32_t character);
[[nodiscard]] bool IsControl(char32_t character);
[[nodiscard]] char32_t ToLower(char32_t character);
[[nodiscard]] char32_t ToUpper(char32_t character);

[[nodiscard]] std::string ToLower(std::string_view text);
[[nodiscard]] bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Without white space at either end. The result points into the argument.
[[nodiscard]] std::string_view Trim(std::string_view text);
/// Empty, or nothing but white space.
[[nodiscard]] bool IsBlank(std::string_view text);
[[nodiscard]] bool Contains(std::string_view text, std::string_view part);

/// The pieces between separators, empty ones included. They point into the argument.
[[nodiscard]] std::vector<std::string_view> Split(std::string_view text, char separator);
[[nodiscard]] std::string Join(std::span<const std::string> pieces, std::string_view separator);
[[nodiscard]] std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
[[nodiscard]] std::string_view WithoutByteOrderMark(std::string_view text);

} // namespace Noruk::Base
