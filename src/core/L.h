#pragma once

#include "base/Format.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The process-wide localisation table. The Korean source text is the key; whatever has no translation falls back to
/// it silently. Written at start-up and only read afterwards, so nothing may translate during static initialisation.
namespace Noruk::Core::L {

inline constexpr std::string_view Korean = "ko";
inline constexpr std::string_view English = "en";
inline constexpr std::string_view Japanese = "ja";
inline constexpr std::array Supported{Korean, English, Japanese};

/// Replaces the translations with those of the table "Strings" (columns "ko", "en" and "ja").
void Load(std::string_view csvText);
/// Selects a language by any spelling that Normalize knows; false, with nothing changed, for any other.
bool Use(std::string_view language);
/// Forgets the translations and selects Korean.
void Reset();

/// The code in use, one of Supported.
[[nodiscard]] std::string_view Language();
[[nodiscard]] bool IsKorean();
[[nodiscard]] int Count();
/// The loaded keys, in no particular order.
[[nodiscard]] std::vector<std::string> Keys();

/// "EN-us", "jpn" or "Korean" as one of Supported.
[[nodiscard]] std::optional<std::string_view> Normalize(std::string_view language);
/// What a language calls itself; anything unknown is Korean.
[[nodiscard]] std::string_view NativeName(std::string_view language);

/// Marks a text in a constant table as one that T translates later.
[[nodiscard]] constexpr std::string_view Key(std::string_view korean) {
    return korean;
}

/// Translates into the language in use.
[[nodiscard]] std::string T(std::string_view korean);
/// Translates a word that reads differently in different places: the row "context|korean" goes first.
[[nodiscard]] std::string Tc(std::string_view context, std::string_view korean);

/// Translates, then fills in placeholders such as "{0}" and "{1:N0}".
template <class... Args>
[[nodiscard]] std::string F(std::string_view korean, const Args&... args) {
    return Base::Format(T(korean), args...);
}

/// The translation into any language, without the fallback: empty when there is none.
[[nodiscard]] std::string Lookup(std::string_view korean, std::string_view language);

/// Shortens a number from `compactFrom` upwards with the language's units: "12.3K", "1.5억".
[[nodiscard]] std::string Compact(double value, int decimals, double compactFrom);

/// A cell of "Strings" spells backslash, line feed and tab as \\, \n and \t.
[[nodiscard]] std::string Unescape(std::string_view cell);
[[nodiscard]] std::string Escape(std::string_view text);

} // namespace Noruk::Core::L

namespace Noruk {

/// Every layer writes plain `L::T("...")`.
namespace L = Core::L;

} // namespace Noruk
