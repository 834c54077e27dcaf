#pragma once

#include "engine/canvas/Color.h"

#include <string>
#include <string_view>

/// Builds the rich text that labels read.
namespace Noruk::Game::Markup {

/// "<size=N>text</size>"
[[nodiscard]] std::string Size(int size, std::string_view text);

/// "<color=#RRGGBB>", for a translated text that brings its own closing tag.
[[nodiscard]] std::string ColorTag(Engine::Color color);

/// "<color=#RRGGBB>text</color>"
[[nodiscard]] std::string Color(Engine::Color color, std::string_view text);

/// Makes text from outside the game (names, mail, server messages) safe inside rich text: it looks just as it
/// was written and is never read as a tag. Text without a "<" is returned unchanged.
[[nodiscard]] std::string Escape(std::string_view text);

/// Turns line breaks, tabs and other control characters into blanks, so that the text stays in its row.
[[nodiscard]] std::string OneLine(std::string_view text);

} // namespace Noruk::Game::Markup
