#include "stage/overlays/VeiledCard.h"

#include "stage/kit/Draw.h"
#include "ui/PanelUi.h"

#include <algorithm>
#include <cmath>

namespace Noruk::Game {
namespace {

constexpr float MaxWidth = 352;
constexpr float SideGap = 4;
constexpr float VeilAlpha = 0.97F;
constexpr float RewardRestX = 48;

} // namespace

VeiledCard::VeiledCard(std::string name, Engine::Node& parent, const Style& style)
    : _style(style),
      _root(UiFactory::CreateLayer(std::move(name), parent)),
      _veil(UiFactory::CreateImage("Veil", _root, PanelUi::Background.WithAlpha(VeilAlpha))),
      _frame("Card", _root, PanelUi::Success),
      _playhead(_root) {}

std::optional<float> VeiledCard::Tick(double now, Engine::Vec2 area) {
    const auto age = _playhead.Advance(now);
    if (!age) {
        return std::nullopt;
    }
    const float t = std::max(0.0F, *age);
    const float entered = Timeline::Settle(t, 0, _style.FadeInSeconds);
    _root.SetGroupAlpha(entered * Timeline::FadeOut(t, _playhead.Duration(), _style.FadeOutSeconds));

    const Engine::Vec2 center{area.X / 2, area.Y / 2 - _style.RisePixels * (1 - entered)};
    UiFactory::Place(_veil, 0, 0, area.X, area.Y);
    UiFactory::Place(_frame.Root, Draw::Around(center, {std::min(area.X - 2 * SideGap, MaxWidth), _style.Height}));
    return t;
}

float VeiledCard::RewardX(float slide) const {
    return std::lerp(Width() / 2, RewardRestX, slide);
}

} // namespace Noruk::Game
