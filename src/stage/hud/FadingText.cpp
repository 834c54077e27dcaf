#include "stage/hud/FadingText.h"

#include "stage/kit/Draw.h"
#include "stage/scene/StageLayout.h"
#include "ui/Markup.h"

#include <algorithm>

namespace Noruk::Game {

FadingText::FadingText(const std::string& name, Engine::Node& parent, const Style& style)
    : _style(style),
      _root(UiFactory::CreateLayer(name + "Line", parent)),
      _slip(UiFactory::CreateLayer("Slip", _root)),
      _paper(UiFactory::CreateImage(name + "Paper", _slip, UiFactory::Paper)),
      _label(Draw::CreateLine(name, _slip, style.FontSize, style.MinFontSize, style.Alignment)),
      _playhead(_root) {
    _label.SetOffsets({StageLayout::HudPadding, 0}, {-StageLayout::HudPadding, 0});
    _label.SetOverflow(style.OnOverflow);
    _label.SetHalo(UiFactory::Paper); // It may lie over the top line, the fight or the ground's dots.
}

void FadingText::Show(std::string_view text, Engine::Color color, double now) {
    _label.SetText(Markup::OneLine(text));
    _textWidth.reset();
    _label.SetColor(color);
    _playhead.Play(now, _style.Seconds);
}

void FadingText::Tick(double now) {
    if (const auto t = _playhead.Advance(now)) {
        _root.SetGroupAlpha(Timeline::FadeOut(*t, _style.Seconds, _style.FadeSeconds));
    }
}

void FadingText::SetFontSize(float size) {
    if (size != _label.FontSize()) {
        _label.SetFontSize(size);
        _textWidth.reset();
    }
}

void FadingText::Place(const Engine::Rect& rect, Paper paper, float blankUntil) {
    UiFactory::Place(_root, rect);
    if (paper != Paper::UnderText) {
        _paper.SetActive(paper == Paper::Whole);
        _paper.SetOffsets({}, {});
        return;
    }
    // As wide as the text at the size it is shown at, which may be more than its room, and no further right than what
    // it has to blank out.
    const float room = rect.Width - 2 * StageLayout::HudPadding;
    if (!_textWidth || _textWidth->Room != room) {
        _textWidth = {room, _label.PreferredWidthAt(_label.ShownFontSize())};
    }
    const float spare = room - _textWidth->Width;
    float left = 0;
    float right = 0;
    switch (_style.Alignment) {
    case Engine::Align::TopRight:
    case Engine::Align::Right:
    case Engine::Align::BottomRight: left = spare; break;
    case Engine::Align::TopLeft:
    case Engine::Align::Left:
    case Engine::Align::BottomLeft: right = -spare; break;
    default: left = spare / 2, right = -spare / 2; break;
    }
    right = std::min(right, blankUntil + StageLayout::HudPadding - rect.Right());
    _paper.SetActive(rect.Width - left + right > 0);
    _paper.SetOffsets({left, 0}, {right, 0});
}

} // namespace Noruk::Game
