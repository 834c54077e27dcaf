#pragma once

#include <cstdint>
#include <optional>

namespace Noruk::Engine {

/// Where text sits in its rectangle. `Left`, `Center` and `Right` are halfway up.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// What becomes of text that does not fit. The first line is drawn however low the rectangle is.
enum class Overflow { Show, Ellipsis, Truncate };

struct Margins {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    friend bool operator==(const Margins&, const Margins&) = default;
};

/// Everything but the colour that decides how a label's text is set. Lengths are canvas units.
struct TextStyle {
    float FontSize = 12;
    float MinFontSize = 0; ///< above 0, the text shrinks as far as this to fit
    float LineSpacing = 0; ///< extra room between lines, as a fraction of the font size
    Align Alignment = Align::Left;
    Overflow OnOverflow = Overflow::Show;
    Margins Margin;
    std::optional<std::uint32_t> HaloRgb; ///< a rim one unit wide around the letters
    bool Wrap = false;
    bool Markup = true;
};

} // namespace Noruk::Engine
