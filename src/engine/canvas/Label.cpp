#include "engine/canvas/Label.h"

#include "base/Text.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/draw/Look.h"
#include "engine/canvas/text/TextLayout.h"

namespace Noruk::Engine {

namespace {

/// What the text takes when nothing shrinks or cuts it.
Vec2 NaturalExtent(Font& font, std::string_view text, TextStyle style, float width) {
    style.MinFontSize = 0;
    style.OnOverflow = Overflow::Show;
    return TextLayout(font, text, style, {width, TextLayout::Unbounded}).Extent();
}

} // namespace

std::string Yielding(std::string_view part) {
    std::string marked;
    Base::AppendCharacter(marked, YieldingBegins);
    marked += part;
    Base::AppendCharacter(marked, YieldingEnds);
    return marked;
}

Label::Label(Node& parent, std::string name, float fontSize, Color color, Align alignment)
    : Visual(parent, std::move(name), color), _style{.FontSize = fontSize, .Alignment = alignment} {}

float Label::PreferredWidth() const {
    if (!_preferredWidth) {
        _preferredWidth = PreferredWidthOf(_text);
    }
    return *_preferredWidth;
}

float Label::PreferredWidthOf(std::string_view text) const {
    return NaturalExtent(GetCanvas().GetFont(), text, _style, TextLayout::Unbounded).X;
}

float Label::PreferredWidthAt(float fontSize) const {
    if (fontSize == _style.FontSize) {
        return PreferredWidth();
    }
    if (!_widthAtOtherSize || _widthAtOtherSize->first != fontSize) {
        TextStyle style = _style;
        style.FontSize = fontSize;
        _widthAtOtherSize.emplace(fontSize,
                                  NaturalExtent(GetCanvas().GetFont(), _text, style, TextLayout::Unbounded).X);
    }
    return _widthAtOtherSize->second;
}

float Label::PreferredHeight(float width) const {
    return NaturalExtent(GetCanvas().GetFont(), _text, _style, width).Y;
}

std::string Label::ShownText() const {
    return TextLayout(GetCanvas().GetFont(), _text, _style, Size()).PlainText();
}

float Label::ShownFontSize() const {
    return TextLayout(GetCanvas().GetFont(), _text, _style, Size()).FontSize();
}

Look Label::GetLook(Vec2 size, float pixelsPerUnit) {
    if (_text.empty()) {
        return {};
    }
    if (!_run || _run->LabelSize != size || _run->PixelsPerUnit != pixelsPerUnit) {
        Font& font = GetCanvas().GetFont();
        auto run = std::make_shared<GlyphRun>(TextLayout(font, _text, _style, size), font, size, pixelsPerUnit);
        if (_style.HaloRgb) {
            run->AddHalo(*_style.HaloRgb);
        }
        _run = std::move(run);
    }
    const auto units = [pixelsPerUnit](int pixels) { return static_cast<float>(pixels) / pixelsPerUnit; };
    const PixelBox& ink = _run->Ink;
    return {{units(ink.Left), units(-ink.Bottom), units(ink.Width()), units(ink.Height())}, _run};
}

} // namespace Noruk::Engine
