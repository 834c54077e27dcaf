#include "stage/RubZoneView.h"

#include "core/L.h"
#include "stage/kit/Draw.h"
#include "stage/kit/Timeline.h"

namespace Noruk::Game {
namespace {

constexpr float TrailSeconds = 0.45F;
constexpr double FlashSeconds = 0.08;
constexpr float DotSize = 5;

Engine::Label& AddRuleAndLabel(Engine::Node& zone) {
    Engine::Image& rule = UiFactory::CreateImage("Rule", zone, UiFactory::PaperLine);
    rule.SetAnchors(Engine::Anchor::TopLeft, Engine::Anchor::TopRight);
    rule.SetOffsets({0, -1}, {0, 0});

    Engine::Label& label = UiFactory::CreateLabel("Label", zone, 14, UiFactory::InkDim, Engine::Align::Center);
    label.SetText(L::T("문질러 공격"));
    return label;
}

} // namespace

RubZoneView::RubZoneView(Engine::Image& zone)
    : _paper(zone),
      _label(AddRuleAndLabel(zone)),
      _dots(Draw::CreatePool<TrailCount>("Dot", UiFactory::CreateLayer("Trail", zone))) {}

void RubZoneView::Touch(Engine::Vec2 screen, double now) {
    Draw::Show(*_dots[_next], Draw::Around(_paper.FromScreen(screen), {DotSize, DotSize}), UiFactory::Ink);
    _dotAt[_next] = now;
    _next = (_next + 1) % TrailCount;
}

void RubZoneView::Press(double now) {
    _flashUntil = now + FlashSeconds;
}

void RubZoneView::Tick(double now, bool touching) {
    for (std::size_t i = 0; i < TrailCount; ++i) {
        if (Engine::Image& dot = *_dots[i]; dot.IsActive()) {
            const float alpha = Timeline::FadeOut(Timeline::Age(now, _dotAt[i]), TrailSeconds, TrailSeconds);
            dot.SetAlpha(alpha);
            dot.SetActive(alpha > 0);
        }
    }
    _paper.SetColor(now < _flashUntil ? UiFactory::PaperShade : UiFactory::Paper);
    _label.SetColor(touching ? UiFactory::PaperLine : UiFactory::InkDim);
}

} // namespace Noruk::Game
