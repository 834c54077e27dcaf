#include "panel/kit/ActionRow.h"

#include "panel/kit/Elements.h"

namespace Noruk::Game {

namespace {

/// On either side of the button.
constexpr float ButtonMargin = 6;

Spot TextSpot(const ActionRow::Layout& layout, float top, float height) {
    return Spot::Row(layout.TextLeft, layout.ButtonSize.X + 2 * ButtonMargin, top, height);
}

} // namespace

ActionRow::ActionRow(Engine::Node& parent, std::string name, const Layout& layout, ButtonRegistry& buttons,
                     std::string buttonName, std::function<void()> onClick)
    : Rect(AddImage(parent, std::move(name), layout.At, PanelUi::Surface)),
      Title(AddLabel(Rect, "Title", {.At = TextSpot(layout, 2, 16), .MinSize = SmallestFontSize})),
      Detail(AddLabel(Rect, "Detail",
                      {.At = TextSpot(layout, layout.DetailTop, 13),
                       .Size = 10,
                       .Color = PanelUi::Muted,
                       .MinSize = SmallestFontSize})),
      Button(
          buttons.Add(Rect, std::move(buttonName),
                      {.At = Spot::TopRight(ButtonMargin, layout.ButtonTop, layout.ButtonSize.X, layout.ButtonSize.Y),
                       .Kind = UiButton::Kind::Primary,
                       .OnClick = std::move(onClick)})) {}

} // namespace Noruk::Game
