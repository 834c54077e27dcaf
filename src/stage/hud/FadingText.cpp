#include "stage/hud/FadingText.h"

#include "stage/kit/Draw.h"
#include "stage/scene/StageLayout.h"
#include "ui/Markup.h"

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

void FadingText::Show(std::string_view text, Engine::Color color, double now, float seconds) {
    _label.SetText(Markup::OneLine(text));
    _label.SetColor(color);
    _playhead.Play(now, seconds > 0 ? seconds : _style.Seconds);
}

void FadingText::Tick(double now) {
    if (const auto t = _playhead.Advance(now)) {
        _root.SetGroupAlpha(Timeline::FadeOut(*t, _playhead.Duration(), _style.FadeSeconds));
    }
}

void FadingText::SetFontSize(float size, float minSize) {
    _label.SetFontSize(size);
    _label.SetMinFontSize(minSize);
}

void FadingText::Place(const Engine::Rect& rect, Paper paper) {
    UiFactory::Place(_root, rect);
    _paper.SetActive(paper == Paper::Whole);
}

} // namespace Noruk::Game
