#include "core/ChatFilter.h"

#include "base/Text.h"

#include <algorithm>

namespace Noruk::Core {

namespace {

std::u32string LowerCaseLetters(std::string_view text) {
    std::u32string letters;
    for (const char32_t character : Base::ToUtf32(text)) {
        if (Base::IsLetter(character)) {
            letters += Base::ToLower(character);
        }
    }
    return letters;
}

} // namespace

ChatFilter::ChatFilter(std::span<const std::string> words) {
    for (const std::string& word : words) {
        if (std::u32string letters = LowerCaseLetters(word); !letters.empty()) {
            _words.push_back(std::move(letters));
        }
    }
}

ChatFilter ChatFilter::Parse(std::string_view text) {
    std::vector<std::string> words;
    for (const std::string_view line : Base::Split(Base::WithoutByteOrderMark(text), '\n')) {
        if (!Base::Trim(line).starts_with('#')) {
            words.emplace_back(line);
        }
    }
    return ChatFilter(words);
}

std::string ChatFilter::Mask(std::string_view text) const {
    const std::u32string letters = LowerCaseLetters(text);
    std::vector<bool> hidden(letters.size());
    for (const std::u32string& word : _words) {
        for (std::size_t at = letters.find(word); at != letters.npos; at = letters.find(word, at + 1)) {
            std::fill_n(hidden.begin() + static_cast<std::ptrdiff_t>(at), word.size(), true);
        }
    }

    std::string masked;
    std::size_t letter = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        const bool hide = Base::IsLetter(Base::NextCharacter(text, offset)) && hidden[letter++];
        masked += hide ? "*" : text.substr(start, offset - start);
    }
    return masked;
}

} // namespace Noruk::Core
