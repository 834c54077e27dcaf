#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Noruk::Engine {

/// Around a part that `Yielding` marks: two characters of the private use area, which no text of the game's own needs.
inline constexpr char32_t YieldingBegins = 0xF8E0;
inline constexpr char32_t YieldingEnds = 0xF8E1;

/// One character of a label, with what the tags around it say.
struct Letter {
    char32_t Code = 0;
    float Size = 0; ///< 0 for the label's own
    std::optional<std::uint32_t> Rgb;
    float Advance = 0;   ///< as a fraction of the size; for the layout to fill in
    bool Yields = false; ///< inside a `Yielding` part
};

/// The letters to show, and "\n". Tags are taken out when `markup` is on: one left open lasts to the end, and a closing
/// one with nothing to close does nothing. A tab is a blank; other controls and zero-width characters are dropped.
[[nodiscard]] std::vector<Letter> ParseRichText(std::string_view text, bool markup);

} // namespace Noruk::Engine
