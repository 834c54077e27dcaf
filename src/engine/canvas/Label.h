#pragma once

#include "engine/canvas/TextStyle.h"
#include "engine/canvas/Visual.h"

#include <optional>
#include <utility>

namespace Noruk::Engine {

struct GlyphRun;

/// Marks the part of a label's text that gives way when the text is too wide: the part loses letters from its end,
/// with the ellipsis in their place, so that the rest is read whole. A line's last such part is the one cut, and only
/// when all of it is not enough is the line cut at its end. Made for a name or a number inside a sentence; the marks
/// are never shown or measured, with or without mark-up.
[[nodiscard]] std::string Yielding(std::string_view part);

/// UTF-8 text in the canvas's font. A line is 1.2 times as high as its largest letters, and "\n" starts a new one.
///
/// Mark-up: `<size=N>`…`</size>` and `<color=#RRGGBB>`…`</color>` nest; any other "<" is shown as it stands.
/// Text is set only when it or its style changes, and measures the same at every canvas scale.
class Label final : public Visual {
public:
    Label(Node& parent, std::string name, float fontSize = 12, Color color = Colors::Black,
          Align alignment = Align::Left);

    void SetText(std::string_view text) { Restyle(_text, text); }
    void SetFontSize(float size) { Restyle(_style.FontSize, size); }
    /// Auto-size: the text shrinks from the font size down to this one until it fits. 0 switches it off.
    void SetMinFontSize(float size) { Restyle(_style.MinFontSize, size); }
    void SetAlignment(Align alignment) { Restyle(_style.Alignment, alignment); }
    void SetOverflow(Overflow overflow) { Restyle(_style.OnOverflow, overflow); }
    void SetMargins(const Margins& margins) { Restyle(_style.Margin, margins); }
    /// Breaks lines at blanks and inside Japanese, and inside any word that is too long for a line.
    void SetWrap(bool wrap) { Restyle(_style.Wrap, wrap); }
    /// Extra room between lines as a fraction of the font size: 0.3 adds 30 %.
    void SetLineSpacing(float spacing) { Restyle(_style.LineSpacing, spacing); }
    /// Off, tags are shown as typed.
    void SetMarkup(bool markup) { Restyle(_style.Markup, markup); }
    /// A thin rim that keeps the letters readable over a picture. It fades with the label, and takes no room.
    void SetHalo(Color color) { Restyle(_style.HaloRgb, color.Rgb()); }

    [[nodiscard]] const std::string& Text() const { return _text; }
    [[nodiscard]] float FontSize() const { return _style.FontSize; }

    /// The widest line, unwrapped and at the full font size, with the margins.
    [[nodiscard]] float PreferredWidth() const;
    [[nodiscard]] float PreferredWidthOf(std::string_view text) const;
    /// As it would be at another font size; asking changes nothing on the screen.
    [[nodiscard]] float PreferredWidthAt(float fontSize) const;
    /// The height of all lines with the margins, wrapped (when wrapping is on) as in a label `width` wide.
    [[nodiscard]] float PreferredHeight(float width) const;
    [[nodiscard]] float PreferredHeight() const { return PreferredHeight(Width()); }

    /// What the player reads: no tags, "\n" between the lines as they are broken, "…" where the text is cut.
    [[nodiscard]] std::string ShownText() const;
    /// The font size after auto-sizing.
    [[nodiscard]] float ShownFontSize() const;

private:
    template <class Field, class Value>
    void Restyle(Field& field, const Value& value) {
        if (Change(field, value)) {
            _run.reset();
            _preferredWidth.reset();
            _widthAtOtherSize.reset();
        }
    }

    [[nodiscard]] Look GetLook(Vec2 size, float pixelsPerUnit) override;

    std::string _text;
    TextStyle _style;
    std::shared_ptr<const GlyphRun> _run;
    mutable std::optional<float> _preferredWidth;
    /// The last font size asked of PreferredWidthAt and the width at it, since a view asks again every frame.
    mutable std::optional<std::pair<float, float>> _widthAtOtherSize;
};

} // namespace Noruk::Engine
