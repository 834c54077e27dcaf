#pragma once

#include "engine/canvas/Font.h"
#include "engine/canvas/Geometry.h"
#include "engine/canvas/TextStyle.h"
#include "engine/canvas/text/RichText.h"

#include <limits>
#include <span>
#include <string>

namespace Noruk::Engine {

/// A text broken into lines and fitted to a rectangle. It is measured in canvas units with the font's unhinted widths,
/// so a layout is the same at every scale.
class TextLayout {
public:
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    struct Line {
        std::vector<Letter> Letters; ///< each with its final size
        float Width = 0;
        float Size = 0; ///< of the largest letter
        float Top = 0;  ///< down from the top of the first line

        [[nodiscard]] float Height() const;
    };

    /// `box` is the label's size, margins included.
    TextLayout(Font& font, std::string_view text, const TextStyle& style, Vec2 box);

    [[nodiscard]] std::span<const Line> Lines() const { return _lines; }
    [[nodiscard]] float FontSize() const { return _fontSize; }
    /// With the margins.
    [[nodiscard]] Vec2 Extent() const;
    /// Where a line's baseline begins, from the lower-left corner of the box.
    [[nodiscard]] Vec2 Pen(const Line& line) const;
    [[nodiscard]] std::string PlainText() const;

private:
    void SetLines(std::vector<Letter> letters);
    void AddParagraph(std::span<const Letter> letters);
    void AddLine(std::span<const Letter> letters);
    [[nodiscard]] std::size_t LettersOnLine(std::span<const Letter> letters) const;
    [[nodiscard]] float TextHeight() const;
    [[nodiscard]] bool IsTooWide(const Line& line) const;
    [[nodiscard]] bool IsTooLow(const Line& line) const;
    [[nodiscard]] bool Fits() const;
    void CutToRoom(Font& font);
    void Shorten(Line& line, Font& font) const;
    [[nodiscard]] bool ShortenYielding(Line& line, Font& font) const;

    TextStyle _style;
    Vec2 _room; ///< the box less the margins
    float _fontSize;
    std::vector<Line> _lines;
};

} // namespace Noruk::Engine
