#include "ui/Markup.h"

#include "base/Text.h"

#include <fmt/core.h>

namespace Noruk::Game::Markup {

std::string Size(int size, std::string_view text) {
    return fmt::format("<size={}>{}</size>", size, text);
}

std::string ColorTag(Engine::Color color) {
    return fmt::format("<color=#{:06X}>", color.Rgb());
}

std::string Color(Engine::Color color, std::string_view text) {
    return fmt::format("{}{}</color>", ColorTag(color), text);
}

std::string Escape(std::string_view text) {
    // No tag has a word joiner in it, and a label does not show one.
    return Base::ReplaceAll(text, "<", "<\u2060");
}

std::string OneLine(std::string_view text) {
    std::u32string letters = Base::ToUtf32(text);
    std::ranges::replace_if(letters, Base::IsControl, U' ');
    return Base::ToUtf8(letters);
}

} // namespace Noruk::Game::Markup
