#include "panel/reveal/RewardTile.h"

#include "panel/kit/WeaponLook.h"
#include "stage/kit/Timeline.h"

namespace Noruk::Game {
namespace {

constexpr float Size = 34;
constexpr float PopSeconds = 0.16F;
constexpr float FlashSeconds = 0.12F;

Engine::Node& AddBadge(Engine::Node& tile) {
    Engine::Label& badge = AddLabel(tile, "New",
                                    {.At = Spot::TopLeft(1, 1, 31, 10),
                                     .Size = 8,
                                     .Color = PanelUi::Success,
                                     .Align = Engine::Align::Right,
                                     .Text = "NEW"});
    badge.SetHalo(PanelUi::Surface); // Most weapons point into that corner.
    return badge;
}

} // namespace

RewardTile::RewardTile(Engine::Node& parent, std::string name)
    : _frame(AddCard(parent, std::move(name), {}, PanelUi::Muted, PanelUi::Surface)),
      _icon(AddIcon(_frame, "Icon", Spot::Inset(3))),
      _hit(AddImage(_frame, "Hit", Spot::Inset(1), Engine::Colors::Clear)),
      _badge(AddBadge(_frame)) {
    Empty();
}

void RewardTile::Fill(const BoxResult& result, SheetLibrary& sheets, double arrival) {
    _arrival = arrival;
    _frame.SetActive(true);
    _frame.SetColor(PanelUi::GradeColor(result.Weapon->Grade));
    _icon.SetSprite(WeaponIcon(sheets, *result.Weapon));
    _badge.SetActive(result.IsNew());
}

void RewardTile::Show(Engine::Vec2 center, double now) {
    const float age = Timeline::Age(now, _arrival);
    const float pop = Timeline::Ramp(age, 0, PopSeconds);
    const float scale = pop < 1 ? 0.72F + 0.28F * Easing::EaseOut(2 * pop) + 0.05F * Easing::Arc(pop) : 1;
    UiFactory::Place(_frame, center.X - scale * Size / 2, center.Y - scale * Size / 2, Size, Size);
    _frame.SetScale(scale);
    _hit.SetColor(_frame.GetColor().WithAlpha(0.65F * (1 - Timeline::Ramp(age, 0, FlashSeconds))));
}

} // namespace Noruk::Game
