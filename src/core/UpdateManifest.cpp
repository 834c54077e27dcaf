#include "core/UpdateManifest.h"

#include "base/Parse.h"
#include "base/Text.h"

#include <algorithm>

namespace Noruk::Core {

namespace {

/// `text` begins just after the opening quote.
std::string ReadQuoted(std::string_view text) {
    std::string value;
    for (std::size_t i = 0; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            ++i;
            value += text[i] == 'n' ? '\n' : text[i];
        } else {
            value += text[i];
        }
    }
    return value;
}

std::string ReadBare(std::string_view text) {
    std::size_t end = 0;
    for (std::size_t next = 0; next < text.size(); end = next) {
        const char32_t character = Base::NextCharacter(text, next);
        if (character == ',' || character == '}' || Base::IsWhiteSpace(character)) {
            break;
        }
    }
    return std::string(text.substr(0, end));
}

/// The value after the first quoted `key` that a colon follows; empty when there is none.
std::string ReadString(std::string_view json, std::string_view key) {
    const std::string pattern = '"' + std::string(key) + '"';
    for (std::size_t at = json.find(pattern); at != json.npos; at = json.find(pattern, at + 1)) {
        const std::string_view rest = json.substr(at + pattern.size());
        if (Base::Trim(rest).starts_with(':')) {
            const std::string_view value = Base::Trim(rest.substr(rest.find(':') + 1));
            return value.starts_with('"') ? ReadQuoted(value.substr(1)) : ReadBare(value);
        }
    }
    return {};
}

std::int64_t NumberAt(const std::vector<std::string_view>& parts, std::size_t index) {
    return index < parts.size() ? Base::ParseInt64(parts[index]).value_or(0) : 0;
}

} // namespace

std::optional<UpdateManifest> UpdateManifest::Parse(std::string_view json) {
    const auto trimmed = [json](std::string_view key) { return std::string(Base::Trim(ReadString(json, key))); };
    UpdateManifest manifest{
        .Version = trimmed("version"),
        .File = trimmed("file"),
        .Size = Base::ParseInt64(trimmed("size")).value_or(0),
        .Sha256 = Base::ToLower(trimmed("sha256")),
        .Notes = ReadString(json, "notes"),
    };
    if (manifest.Version.empty() || manifest.File.empty()) {
        return std::nullopt;
    }
    return manifest;
}

int UpdateManifest::Compare(std::string_view a, std::string_view b) {
    const std::vector<std::string_view> partsOfA = Base::Split(a, '.');
    const std::vector<std::string_view> partsOfB = Base::Split(b, '.');
    for (std::size_t index = 0; index < std::max(partsOfA.size(), partsOfB.size()); ++index) {
        const std::int64_t left = NumberAt(partsOfA, index);
        const std::int64_t right = NumberAt(partsOfB, index);
        if (left != right) {
            return left < right ? -1 : 1;
        }
    }
    return 0;
}

} // namespace Noruk::Core
