#include "engine/canvas/text/LineBreaks.h"

#include <string_view>

namespace Noruk::Engine {

namespace {

constexpr std::u32string_view NeverFirst =
    U" 、。，．・：；！？）］｝」』】〕〉》ー～…々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ,.:;!?)]}%";
constexpr std::u32string_view NeverLast = U"（［｛「『【〔〈《([{";

/// Kana, ideographs, their punctuation and the full-width forms.
bool IsWrittenWithoutBlanks(char32_t code) {
    return (code >= 0x3000 && code <= 0x30FF) || (code >= 0x3400 && code <= 0x9FFF) ||
           (code >= 0xFF00 && code <= 0xFF9F);
}

} // namespace

bool MayBreakBetween(char32_t before, char32_t after) {
    if (before == U' ') {
        return after != U' ';
    }
    return (IsWrittenWithoutBlanks(before) || IsWrittenWithoutBlanks(after)) &&
           NeverFirst.find(after) == std::u32string_view::npos && NeverLast.find(before) == std::u32string_view::npos;
}

} // namespace Noruk::Engine
