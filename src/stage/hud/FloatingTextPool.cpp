#include "stage/hud/FloatingTextPool.h"

#include "stage/kit/Draw.h"
#include "stage/kit/Timeline.h"

#include <algorithm>

namespace Noruk::Game {
namespace {

constexpr float LifeSeconds = 0.7F;
constexpr float FadeSeconds = 0.4F * LifeSeconds;
constexpr float RisePixels = 16;
constexpr float LabelWidth = 96;
constexpr float LabelHeight = 18;

} // namespace

FloatingTextPool::FloatingTextPool(Engine::Node& parent, float fontSize) : _fontSize(fontSize) {
    for (int index = 0; Popup & popup : _popups) {
        popup.Label = &UiFactory::CreateLabel("Popup" + std::to_string(index++), parent, fontSize, UiFactory::Ink,
                                              Engine::Align::Center);
        popup.Label->SetHalo(UiFactory::Paper); // The numbers rise over the monster and the skills' effects.
        popup.Label->SetActive(false);
    }
}

void FloatingTextPool::Spawn(std::string_view text, Engine::Vec2 at, Engine::Color color, double now, float scale) {
    Popup& popup = _popups[_next];
    _next = (_next + 1) % _popups.size();

    popup = {.Label = popup.Label, .Origin = {at.X - LabelWidth / 2, at.Y}, .Color = color, .Born = now};
    popup.Label->SetText(text);
    popup.Label->SetFontSize(_fontSize * scale);
    popup.Label->SetActive(true);
}

void FloatingTextPool::Tick(double now) {
    for (const Popup& popup : _popups) {
        if (popup.Label->IsActive()) {
            const float t = Timeline::Age(now, popup.Born);
            const float y = popup.Origin.Y + RisePixels * Timeline::Ramp(t, 0, LifeSeconds);
            Draw::Show(*popup.Label, {popup.Origin.X, y, LabelWidth, LabelHeight},
                       popup.Color.WithAlpha(Timeline::FadeOut(t, LifeSeconds, FadeSeconds)));
        }
    }
}

bool FloatingTextPool::IsActive() const {
    return std::ranges::any_of(_popups, [](const Popup& popup) { return popup.Label->IsActive(); });
}

} // namespace Noruk::Game
