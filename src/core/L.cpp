#include "core/L.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "core/CsvTable.h"
#include "core/IdMap.h"

#include <algorithm>

namespace Noruk::Core::L {

namespace {

struct Translations {
    std::string InEnglish;
    std::string InJapanese;
};

IdMap<Translations> table;
std::string_view languageInUse = Korean;

/// Empty when there is none; the language is English or Japanese.
std::string_view Translation(std::string_view korean, std::string_view language) {
    const auto found = table.find(korean);
    if (found == table.end()) {
        return {};
    }
    return language == English ? found->second.InEnglish : found->second.InJapanese;
}

} // namespace

void Load(std::string_view csvText) {
    table.clear();
    if (csvText.empty()) {
        return;
    }
    const CsvTable csv = CsvTable::Parse(csvText);
    if (!csv.HasColumn(Korean)) {
        throw Base::FormatError("Strings.csv에 ko 열이 없다");
    }
    for (int row = 0; row < csv.RowCount(); ++row) {
        // Cells are read raw: a blank at the edge of a text is part of it.
        const auto cell = [&](std::string_view language) {
            return csv.HasColumn(language) ? Unescape(csv.GetRaw(row, language)) : std::string();
        };
        if (std::string key = cell(Korean); !key.empty()) {
            table[std::move(key)] = {.InEnglish = cell(English), .InJapanese = cell(Japanese)};
        }
    }
}

bool Use(std::string_view language) {
    const auto code = Normalize(language);
    languageInUse = code.value_or(languageInUse);
    return code.has_value();
}

void Reset() {
    table.clear();
    languageInUse = Korean;
}

std::string_view Language() {
    return languageInUse;
}

bool IsKorean() {
    return languageInUse == Korean;
}

int Count() {
    return static_cast<int>(table.size());
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    keys.reserve(table.size());
    for (const auto& [key, translations] : table) {
        keys.push_back(key);
    }
    return keys;
}

std::optional<std::string_view> Normalize(std::string_view language) {
    const std::string lowered = Base::ToLower(Base::Trim(language));
    const std::string_view name = std::string_view(lowered).substr(0, lowered.find_first_of("-_"));
    if (name == "ko" || name == "kor" || name == "korean") {
        return Korean;
    }
    if (name == "en" || name == "eng" || name == "english") {
        return English;
    }
    if (name == "ja" || name == "jp" || name == "jpn" || name == "japanese") {
        return Japanese;
    }
    return std::nullopt;
}

std::string_view NativeName(std::string_view language) {
    const auto code = Normalize(language);
    if (code == English) {
        return "English";
    }
    return code == Japanese ? "日本語" : "한국어";
}

std::string T(std::string_view korean) {
    const std::string_view translated = IsKorean() ? korean : Translation(korean, languageInUse);
    return std::string(translated.empty() ? korean : translated);
}

std::string Tc(std::string_view context, std::string_view korean) {
    if (!IsKorean() && !korean.empty()) {
        const std::string key = std::string(context).append("|").append(korean);
        if (const std::string_view translated = Translation(key, languageInUse); !translated.empty()) {
            return std::string(translated);
        }
    }
    return T(korean);
}

std::string Lookup(std::string_view korean, std::string_view language) {
    const auto code = Normalize(language);
    if (!code) {
        return {};
    }
    return std::string(code == Korean ? korean : Translation(korean, *code));
}

std::string Compact(double value, int decimals, double compactFrom) {
    const std::string pattern = decimals < 1 ? "0" : "0." + std::string(static_cast<std::size_t>(decimals), '#');
    const auto inUnitsOf = [&](double unit) { return Base::FormatNumber(value / unit, pattern); };

    if (languageInUse == English) {
        if (value >= 1e9) {
            return inUnitsOf(1e9) + "B";
        }
        if (value >= 1e6) {
            return inUnitsOf(1e6) + "M";
        }
        return value >= std::max(compactFrom, 1e4) ? inUnitsOf(1e3) + "K" : Base::Grouped(value);
    }
    if (value >= 1e8) {
        return inUnitsOf(1e8) + L::T("억");
    }
    return value >= compactFrom ? inUnitsOf(1e4) + L::T("만") : Base::Grouped(value);
}

std::string Unescape(std::string_view cell) {
    constexpr std::string_view Spelt = "\\nt";
    constexpr std::string_view Meant = "\\\n\t";
    std::string text;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        const bool escapes = cell[i] == '\\' && i + 1 < cell.size() && Spelt.find(cell[i + 1]) != Spelt.npos;
        text += escapes ? Meant[Spelt.find(cell[++i])] : cell[i];
    }
    return text;
}

std::string Escape(std::string_view text) {
    return Base::ReplaceAll(Base::ReplaceAll(Base::ReplaceAll(text, "\\", "\\\\"), "\n", "\\n"), "\t", "\\t");
}

} // namespace Noruk::Core::L
