#include "core/SourceTexts.h"

#include "base/Errors.h"
#include "base/Text.h"

#include <algorithm>
#include <optional>

namespace Noruk::Testing {

namespace {

/// Steps over white space and then over `token`, if that comes next.
bool Take(std::string_view& rest, std::string_view token) {
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r\n"), rest.size()));
    if (!rest.starts_with(token)) {
        return false;
    }
    rest.remove_prefix(token.size());
    return true;
}

char Unescaped(char letter) {
    switch (letter) {
    case 'n': return '\n';
    case 't': return '\t';
    case '"':
    case '\'':
    case '\\': return letter;
    default: throw Base::FormatError(std::string("Spell out the character in place of the escape \\") + letter);
    }
}

/// Reads adjacent literals as one.
std::optional<std::string> TakeLiteral(std::string_view& rest) {
    std::optional<std::string> text;
    while (Take(rest, "\"")) {
        text = text.value_or("");
        std::size_t at = 0;
        for (; rest.at(at) != '"'; ++at) {
            *text += rest[at] == '\\' ? Unescaped(rest.at(++at)) : rest[at];
        }
        rest.remove_prefix(at + 1);
    }
    return text;
}

/// `rest` begins just after "L::".
std::optional<std::string> KeyOfCall(std::string_view rest) {
    if (Take(rest, "Tc(")) {
        const auto context = TakeLiteral(rest);
        const auto text = Take(rest, ",") ? TakeLiteral(rest) : std::nullopt;
        return context && text ? std::optional(*context + "|" + *text) : std::nullopt;
    }
    return Take(rest, "T(") || Take(rest, "F(") || Take(rest, "Key(") ? TakeLiteral(rest) : std::nullopt;
}

} // namespace

std::vector<std::string> TranslatedTexts(std::string_view source) {
    std::string code;
    for (const std::string_view line : Base::Split(source, '\n')) {
        if (!Base::Trim(line).starts_with("//")) {
            code.append(line) += '\n';
        }
    }

    constexpr std::string_view Prefix = "L::";
    std::vector<std::string> keys;
    for (std::size_t at = code.find(Prefix); at != code.npos; at = code.find(Prefix, at + 1)) {
        if (auto key = KeyOfCall(std::string_view(code).substr(at + Prefix.size()))) {
            keys.push_back(std::move(*key));
        }
    }
    return keys;
}

} // namespace Noruk::Testing
