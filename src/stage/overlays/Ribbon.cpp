#include "stage/overlays/Ribbon.h"

#include "stage/kit/Draw.h"

#include <algorithm>

namespace Noruk::Game {
namespace {

constexpr float DetailFontSize = 10;
constexpr float MinFontSize = 8;

void Span(Engine::Node& node, Ribbon::Row row, float inset) {
    node.SetAnchors(Engine::Anchor::BottomLeft, Engine::Anchor::BottomRight);
    node.SetOffsets({inset, row.Y}, {-inset, row.Y + row.Height});
}

} // namespace

Ribbon::Ribbon(Engine::Node& parent, const Style& style)
    : _style(style),
      _paper(UiFactory::CreateImage("Ribbon", parent, UiFactory::Paper)),
      _rule(UiFactory::CreateImage("Accent", _paper, UiFactory::Gold)),
      _title(Draw::CreateLine("Title", _paper, style.TitleFontSize, MinFontSize, Engine::Align::Center)),
      _detail(Draw::CreateLine("Detail", _paper, DetailFontSize, MinFontSize, Engine::Align::Center)) {
    Span(_rule, style.Rule, 0);
    Span(_title, style.Title, style.TextInset);
    Span(_detail, style.Detail, style.TextInset);
    _detail.SetColor(style.DetailColor);
    _paper.SetActive(false);
}

void Ribbon::SetTexts(std::string_view title, std::string_view detail, Engine::Color accent) {
    _title.SetText(title);
    _detail.SetText(detail);
    _title.SetColor(accent);
    _rule.SetColor(accent);
}

void Ribbon::Place(Engine::Vec2 area, Engine::Vec2 shift) {
    const float width = std::min(area.X - 2 * _style.SideGap, _style.MaxWidth);
    UiFactory::Place(_paper, (area.X - width) / 2 + shift.X, area.Y - _style.Height + shift.Y, width, _style.Height);
}

} // namespace Noruk::Game
