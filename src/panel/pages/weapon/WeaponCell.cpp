#include "panel/pages/weapon/WeaponCell.h"

#include "base/Text.h"
#include "core/L.h"
#include "panel/kit/Elements.h"
#include "panel/kit/WeaponLook.h"
#include "panel/pages/weapon/WeaponText.h"
#include "session/WidgetMenu.h"

namespace Noruk::Game {

namespace {

constexpr float UnownedMarkAlpha = 0.3F;

std::string BadgeText(const WeaponModel& model, const Core::WeaponInfo& weapon) {
    const std::string suffix = EnhanceSuffix(model, weapon);
    if (&weapon == model.Equipped) {
        return L::T("장착") + suffix;
    }
    if (!model.Book.Owns(weapon)) {
        return L::T("미획득");
    }
    const int copies = model.Book.CopiesOf(weapon);
    return std::string(Base::Trim(copies > 1 ? Base::Format("{0} ×{1}", suffix, copies) : suffix));
}

std::string StateText(bool owned, bool equipped) {
    if (equipped) {
        return L::T("  장착 중");
    }
    return owned ? "" : L::T("  미획득");
}

} // namespace

WeaponCell::WeaponCell(Engine::Node& parent, std::string name, const PanelContext& context)
    : _sheets(context.Sheets),
      _button(context.Buttons.Add(parent, std::move(name),
                                  {.Kind = UiButton::Kind::Slot,
                                   .OnClick = [this, &context] { context.Events.CommandRequested.Raise(_command); }})),
      _icon(AddIcon(Rect(), "Icon", Spot::TopCenter(2, 48, 48))),
      _badgePlate(AddImage(Rect(), "BadgePlate", Spot::Row(2, 2, 50, 12), PanelUi::Accent)),
      _badge(AddLabel(
          Rect(), "Status",
          {.At = Spot::Row(4, 4, 50, 12), .Size = 10, .Align = Engine::Align::Center, .MinSize = SmallestFontSize})),
      _gradeMark(AddImage(Rect(), "Grade", Spot::TopLeft(5, 5, 3, 12), PanelUi::Text)) {
    Rect().SetActive(false);
}

void WeaponCell::Show(const WeaponModel& model, const Core::WeaponInfo& weapon) {
    const bool owned = model.Book.Owns(weapon);
    const bool equipped = &weapon == model.Equipped;
    const Engine::Color color = PanelUi::GradeColor(weapon.Grade);
    _command = WidgetMenu::WeaponBase + model.IndexOfWeapon(weapon);

    _button.SetInteractable(owned && !equipped);
    _button.SetSelected(equipped);
    _button.SetAccent(color);
    _button.SetHint(weapon.Name + StateText(owned, equipped));
    _button.SetTooltip(WeaponTooltip(model, weapon));

    _icon.SetSprite(WeaponIcon(_sheets, weapon));
    _icon.SetAlpha(owned ? 1 : UnownedWeaponAlpha);
    _badgePlate.SetActive(equipped);
    _badgePlate.SetColor(color);
    _badge.SetText(BadgeText(model, weapon));
    _badge.SetColor(equipped ? PanelUi::Background : PanelUi::Muted);
    _gradeMark.SetColor(color.WithAlpha(owned ? 1 : UnownedMarkAlpha));
}

} // namespace Noruk::Game
