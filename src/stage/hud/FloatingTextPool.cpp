#include "stage/hud/FloatingTextPool.h"

#include "stage/kit/Draw.h"
#include "stage/kit/Timeline.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Noruk::Game {
namespace {

constexpr float LifeSeconds = 0.7F;
constexpr float FadeSeconds = 0.4F * LifeSeconds;
constexpr float RisePixels = 16;
constexpr float LabelWidth = 96;
constexpr float LabelHeight = 18;
/// Digits and their halo, as a share of the font size.
constexpr float InkHeight = 0.875F;
constexpr float CeilingFadePixels = 6;

} // namespace

FloatingTextPool::FloatingTextPool(Engine::Node& parent, float fontSize) : _fontSize(fontSize) {
    for (int index = 0; Popup & popup : _popups) {
        popup.Label = &UiFactory::CreateLabel("Popup" + std::to_string(index++), parent, fontSize, UiFactory::Ink,
                                              Engine::Align::Center);
        popup.Label->SetHalo(UiFactory::Paper);
        popup.Label->SetActive(false);
    }
}

void FloatingTextPool::Spawn(std::string_view text, Engine::Vec2 at, Engine::Color color, double now,
                             const Style& style) {
    Popup& popup = _popups[_next];
    _next = (_next + 1) % _popups.size();

    popup = {.Label = popup.Label,
             .Origin = {at.X - LabelWidth / 2, at.Y},
             .Color = color,
             .Born = now,
             .Ceiling = style.Ceiling};
    popup.Label->SetText(text);
    popup.Label->SetFontSize(_fontSize * style.Scale);
    popup.Label->SetActive(true);
    Untangle(now);
}

void FloatingTextPool::Tick(double now) {
    for (const Popup& popup : _popups) {
        if (popup.Label->IsActive()) {
            const float t = Timeline::Age(now, popup.Born);
            const float y = popup.Origin.Y + popup.RiseAt(now);
            const float headroom = Easing::Clamp01((popup.Ceiling - popup.InkAt(now).Top()) / CeilingFadePixels);
            Draw::Show(*popup.Label, {popup.Origin.X, y, LabelWidth, LabelHeight},
                       popup.Color.WithAlpha(std::min(headroom, Timeline::FadeOut(t, LifeSeconds, FadeSeconds))));
        }
    }
}

bool FloatingTextPool::IsActive() const {
    return std::ranges::any_of(_popups, [](const Popup& popup) { return popup.Label->IsActive(); });
}

void FloatingTextPool::Untangle(double now) {
    // Newest first, which settles who stays below when two are level.
    std::vector<Popup*> waiting;
    for (std::size_t age = 1; age <= _popups.size(); ++age) {
        Popup& popup = _popups[(_next + _popups.size() - age) % _popups.size()];
        if (popup.Label->IsActive()) {
            waiting.push_back(&popup);
        }
    }
    while (!waiting.empty()) {
        const auto lowest = std::ranges::min_element(
            waiting, {}, [now](const Popup* popup) { return std::round(popup->InkAt(now).Y); });
        const Engine::Rect below = (*lowest)->InkAt(now);
        waiting.erase(lowest);
        for (Popup* popup : waiting) {
            if (const Engine::Rect ink = popup->InkAt(now); ink.X < below.Right() && below.X < ink.Right()) {
                popup->Origin.Y += std::max(0.0F, below.Top() - ink.Y);
            }
        }
    }
}

Engine::Rect FloatingTextPool::Popup::InkAt(double now) const {
    const float width = Label->PreferredWidth();
    const float height = InkHeight * Label->FontSize();
    return {Origin.X + (LabelWidth - width) / 2, Origin.Y + RiseAt(now) + (LabelHeight - height) / 2, width, height};
}

float FloatingTextPool::Popup::RiseAt(double now) const {
    return RisePixels * Timeline::Ramp(Timeline::Age(now, Born), 0, LifeSeconds);
}

} // namespace Noruk::Game
