#include "panel/frame/PanelTooltip.h"

#include "panel/kit/Elements.h"

#include <algorithm>
#include <cmath>

namespace Noruk::Game {

namespace {

constexpr float Padding = 10;
constexpr float LineSpacing = 0.3F;
constexpr float MinWidth = 150;
constexpr float MaxWidth = 332;
constexpr float MinHeight = 40;
constexpr float MaxHeight = 140;

/// A button whose centre is nearer than this to the panel's top has its tooltip below it.
constexpr float OpensBelowWithin = 175;
constexpr float ButtonGap = 6;
constexpr float SideMargin = 12;
constexpr float TopMargin = 78;
constexpr float BottomMargin = 24;

/// Where there is no room between the bounds, the lower one holds.
float Confine(float value, float low, float high) {
    return std::max(low, std::min(value, high));
}

} // namespace

PanelTooltip::PanelTooltip(Engine::Node& root)
    : _root(root),
      _box(AddCard(root, "Tooltip", {}, PanelUi::Text)),
      _text(AddLabel(
          _box, "Text",
          {.At = Spot::Inset(Padding), .Align = Engine::Align::TopLeft, .MinSize = SmallestFontSize, .Wrap = true})) {
    _text.SetLineSpacing(LineSpacing);
    Hide();
}

void PanelTooltip::ShowFor(const UiButton& button) {
    _box.SetActive(!button.Tooltip().empty());
    if (_box.IsActive() && _drawn.Update(button.Tooltip(), button.Rect().ScreenBounds(), _root.Size())) {
        _text.SetText(button.Tooltip());
        PlaceBeside(button.Rect());
    }
}

Engine::Vec2 PanelTooltip::Measure() const {
    constexpr float Slack = 2; // So that rounding never wraps the widest line.
    const float widest = std::min(MaxWidth, _root.Width() - 2 * SideMargin);
    const float width = std::min(widest, std::max(MinWidth, std::ceil(_text.PreferredWidth()) + 2 * Padding + Slack));
    const float height = std::ceil(_text.PreferredHeight(width - 2 * Padding)) + 2 * Padding;
    return {width, std::clamp(height, MinHeight, MaxHeight)};
}

void PanelTooltip::PlaceBeside(const Engine::Node& target) {
    const Engine::Vec2 size = Measure();
    const Engine::Vec2 center = _root.FromScreen(target.ScreenBounds().Center());
    const float depth = _root.Height() - center.Y;
    const float reach = target.Height() / 2 + ButtonGap;
    const float top = depth < OpensBelowWithin ? depth + reach : depth - reach - size.Y;
    Spot::TopLeft(std::floor(Confine(center.X - size.X / 2, SideMargin, _root.Width() - SideMargin - size.X)),
                  std::floor(Confine(top, TopMargin, _root.Height() - BottomMargin - size.Y)), size.X, size.Y)
        .ApplyTo(_box);
}

} // namespace Noruk::Game
