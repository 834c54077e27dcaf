#include "engine/canvas/text/TextLayout.h"

#include "base/Text.h"
#include "engine/canvas/text/LineBreaks.h"

#include <algorithm>

namespace Noruk::Engine {

namespace {

// As fractions of the font size. The font's own line box is far taller than its letters, so lines are built around
// the em box instead.
constexpr float LineHeight = 1.2F;
constexpr float Leading = (LineHeight - 1) / 2;
constexpr float Ascent = 0.88F;

constexpr float LargestFontSize = 200;
constexpr float ShrinkStep = 0.5F;
/// So that a label made exactly as wide as it prefers is never cut.
constexpr float Slack = 0.01F;
constexpr char32_t Ellipsis = U'…';

float WidthOf(const Letter& letter) {
    return letter.Advance * letter.Size;
}

/// How much of the spare room lies to the left of the text and above it.
Vec2 SpareRoomBefore(Align alignment) {
    constexpr int Columns = 3;
    const int column = static_cast<int>(alignment) % Columns;
    const int row = static_cast<int>(alignment) / Columns;
    return Vec2{static_cast<float>(column), static_cast<float>(row)} / 2;
}

} // namespace

float TextLayout::Line::Height() const {
    return Size * LineHeight;
}

TextLayout::TextLayout(Font& font, std::string_view text, const TextStyle& style, Vec2 box)
    : _style(style),
      _room(box - Vec2{style.Margin.Left + style.Margin.Right, style.Margin.Top + style.Margin.Bottom}),
      _fontSize(style.FontSize > 1 ? std::min(style.FontSize, LargestFontSize) : 1) {
    _style.FontSize = _fontSize;
    std::vector<Letter> letters = ParseRichText(text, style.Markup);
    for (Letter& letter : letters) {
        letter.Advance = font.Advance(letter.Code);
    }
    SetLines(letters);
    while (style.MinFontSize > 0 && _fontSize > style.MinFontSize && !Fits()) {
        _fontSize = std::max(style.MinFontSize, _fontSize - ShrinkStep);
        SetLines(letters);
    }
    if (style.OnOverflow != Overflow::Show) {
        CutToRoom(font);
    }
}

Vec2 TextLayout::Extent() const {
    float width = 0;
    for (const Line& line : _lines) {
        width = std::max(width, line.Width);
    }
    const Margins& margin = _style.Margin;
    return {width + margin.Left + margin.Right, TextHeight() + margin.Top + margin.Bottom};
}

Vec2 TextLayout::Pen(const Line& line) const {
    const Vec2 before = Vec2{_room.X - line.Width, _room.Y - TextHeight()} * SpareRoomBefore(_style.Alignment);
    const float baselineDepth = before.Y + line.Top + line.Size * (Leading + Ascent);
    return {_style.Margin.Left + before.X, _style.Margin.Bottom + _room.Y - baselineDepth};
}

std::string TextLayout::PlainText() const {
    std::string text;
    for (const Line& line : _lines) {
        if (&line != &_lines.front()) {
            text += '\n';
        }
        for (const Letter& letter : line.Letters) {
            Base::AppendCharacter(text, letter.Code);
        }
    }
    return text;
}

void TextLayout::SetLines(std::vector<Letter> letters) {
    // Tagged sizes shrink along with the label's, but no further below its minimum than they already are.
    const float shrink = _fontSize / _style.FontSize;
    for (Letter& letter : letters) {
        letter.Size =
            letter.Size > 0 ? std::max(letter.Size * shrink, std::min(letter.Size, _style.MinFontSize)) : _fontSize;
    }

    _lines.clear();
    if (letters.empty()) {
        return;
    }
    for (auto start = letters.begin();;) {
        const auto end = std::ranges::find(start, letters.end(), U'\n', &Letter::Code);
        AddParagraph({start, end});
        if (end == letters.end()) {
            return;
        }
        start = end + 1;
    }
}

void TextLayout::AddParagraph(std::span<const Letter> letters) {
    do {
        std::span<const Letter> line = letters.first(_style.Wrap ? LettersOnLine(letters) : letters.size());
        letters = letters.subspan(line.size());
        while (!letters.empty() && !line.empty() && line.back().Code == U' ') {
            line = line.first(line.size() - 1);
        }
        AddLine(line);
    } while (!letters.empty());
}

void TextLayout::AddLine(std::span<const Letter> letters) {
    Line line{.Letters = {letters.begin(), letters.end()}, .Size = letters.empty() ? _fontSize : 0};
    for (const Letter& letter : letters) {
        line.Width += WidthOf(letter);
        line.Size = std::max(line.Size, letter.Size);
    }
    line.Top = _lines.empty() ? 0 : TextHeight() + _style.LineSpacing * _fontSize;
    _lines.push_back(std::move(line));
}

/// At least one, so that wrapping ends. Blanks may hang over the edge.
std::size_t TextLayout::LettersOnLine(std::span<const Letter> letters) const {
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (i > 0 && MayBreakBetween(letters[i - 1].Code, letters[i].Code)) {
            lastBreak = i;
        }
        width += WidthOf(letters[i]);
        if (i > 0 && width > _room.X + Slack && letters[i].Code != U' ') {
            return lastBreak > 0 ? lastBreak : i;
        }
    }
    return letters.size();
}

float TextLayout::TextHeight() const {
    return _lines.empty() ? 0 : _lines.back().Top + _lines.back().Height();
}

bool TextLayout::IsTooWide(const Line& line) const {
    return line.Width > _room.X + Slack;
}

/// Never the first line; and the empty leading around the letters need not fit.
bool TextLayout::IsTooLow(const Line& line) const {
    return &line != &_lines.front() && line.Top + line.Size > _room.Y + Slack;
}

bool TextLayout::Fits() const {
    return std::ranges::none_of(_lines, [this](const Line& line) { return IsTooWide(line) || IsTooLow(line); });
}

void TextLayout::CutToRoom(Font& font) {
    const auto firstLost = std::ranges::find_if(_lines, [this](const Line& line) { return IsTooLow(line); });
    const bool losesText = std::any_of(firstLost, _lines.end(), [](const Line& line) { return !line.Letters.empty(); });
    _lines.erase(firstLost, _lines.end());
    for (Line& line : _lines) {
        if (IsTooWide(line) || (losesText && &line == &_lines.back())) {
            Shorten(line, font);
        }
    }
}

/// Drops letters from the end until the line fits, with an ellipsis in the style of the last letter kept.
void TextLayout::Shorten(Line& line, Font& font) const {
    if (ShortenYielding(line, font)) {
        return;
    }
    const bool marked = _style.OnOverflow == Overflow::Ellipsis;
    const float markAdvance = marked ? font.Advance(Ellipsis) : 0;
    Letter mark{.Size = line.Size};
    while (!line.Letters.empty()) {
        mark = line.Letters.back();
        if (line.Width + markAdvance * mark.Size <= _room.X + Slack && mark.Code != U' ') {
            break;
        }
        line.Width -= WidthOf(mark);
        line.Letters.pop_back();
    }
    mark.Code = Ellipsis;
    mark.Advance = markAdvance;
    if (marked && line.Width + WidthOf(mark) <= _room.X + Slack) {
        line.Width += WidthOf(mark);
        line.Letters.push_back(mark);
    }
}

/// Drops letters from the end of the line's last yielding part until the line fits, with an ellipsis in the style of
/// that part in their place. When all of the part is not enough, the line is left without it, and false.
bool TextLayout::ShortenYielding(Line& line, Font& font) const {
    std::vector<Letter>& letters = line.Letters;
    const auto last = std::ranges::find_if(letters.rbegin(), letters.rend(), &Letter::Yields);
    if (last == letters.rend()) {
        return false;
    }
    const auto end = last.base();
    const bool marked = _style.OnOverflow == Overflow::Ellipsis;
    Letter mark = *last;
    mark.Code = Ellipsis;
    mark.Advance = marked ? font.Advance(Ellipsis) : 0;
    mark.Yields = false;
    float width = line.Width;
    auto cut = end;
    while (cut != letters.begin() && std::prev(cut)->Yields) {
        --cut;
        width -= WidthOf(*cut);
        const bool afterBlank = cut != letters.begin() && std::prev(cut)->Yields && std::prev(cut)->Code == U' ';
        if (!afterBlank && width + WidthOf(mark) <= _room.X + Slack) {
            const auto kept = letters.erase(cut, end);
            if (marked) {
                letters.insert(kept, mark);
            }
            line.Width = width + WidthOf(mark);
            return true;
        }
    }
    letters.erase(cut, end);
    line.Width = width;
    return false;
}

} // namespace Noruk::Engine
