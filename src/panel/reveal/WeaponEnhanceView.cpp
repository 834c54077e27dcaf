#include "panel/reveal/WeaponEnhanceView.h"

#include <utility>

namespace Noruk::Game {
namespace {

using Engine::Color;

constexpr float FadeSeconds = 0.25F;
constexpr float FlashSeconds = 0.09F;

/// The card trembles faster and faster, holds still for the verdict, and is jolted by it.
float Shake(const EnhanceMoment& moment) {
    if (moment.InSuspense()) {
        return moment.Charge < 1 ? std::sin(moment.Age * (35 + 45 * moment.Charge)) * (0.5F + 2 * moment.Throb) : 0;
    }
    const float joy = moment.Maxed ? 4 : 2;
    return std::sin(65 * moment.SinceReveal) * moment.Impact * (moment.Failed() ? 3 : joy);
}

/// From 0 for the plain border to 1 for gold.
float EdgeHeat(const EnhanceMoment& moment) {
    if (moment.InSuspense()) {
        return 0.7F * moment.Charge + 0.3F * moment.Throb;
    }
    return moment.Succeeded() ? 1 : 0;
}

} // namespace

WeaponEnhanceView::WeaponEnhanceView(Engine::Node& parent, SheetLibrary& sheets)
    : _root(AddLayer(parent, "WeaponEnhanceReveal")),
      _backing(AddImage(_root, "Backing", {}, PanelUi::Background)),
      _card("Card", _root, PanelUi::Border),
      _scene(_card.Root, sheets),
      _flash(AddImage(_card.Root, "Flash", Spot::Inset(1), Engine::Colors::Clear)),
      _texts(_card.Root),
      _playhead(_root) {
    _root.SetClipsChildren(true);
}

bool WeaponEnhanceView::Play(const Core::EnhanceResult& result, double now, OnReveal onReveal) {
    if (IsActive()) {
        return false;
    }
    _script = {result};
    _onReveal = std::move(onReveal);
    _scene.SetWeapon(*result.Weapon);
    _texts.Begin(result);
    _root.BringToFront();
    _playhead.Play(now, _script.Duration());
    Tick(now);
    return true;
}

void WeaponEnhanceView::Tick(double now) {
    if (!IsActive()) {
        return;
    }
    const EnhanceMoment moment = _script.At(std::max(0.0F, _playhead.Age(now)));
    ShowCard(moment);
    _scene.Show(moment, _root.Width());
    _texts.Show(_script.Result, moment);

    // Before the card may end: one long frame can pass both the verdict and the end.
    if (!moment.InSuspense() && _onReveal) {
        std::exchange(_onReveal, nullptr)(_script.Result);
    }
    _playhead.Advance(now);
}

void WeaponEnhanceView::ShowCard(const EnhanceMoment& moment) {
    _root.SetGroupAlpha(Timeline::FadeOut(moment.Age, _script.Duration(), FadeSeconds));
    const float shake = std::floor(Shake(moment));
    _card.Root.SetPosition({shake, 0});
    _backing.SetActive(shake != 0);
    _card.Root.SetColor(Color::Mix(PanelUi::Border, PanelUi::Accent, EdgeHeat(moment)));

    const float gloom = moment.Failed() ? Timeline::Settle(moment.SinceReveal, 0, 0.25F) : 0;
    _card.Paper.SetColor(Color::Mix(PanelUi::Background, PanelUi::Surface, gloom));

    const float flash = moment.Succeeded() ? 1 - Timeline::Ramp(moment.SinceReveal, 0, FlashSeconds) : 0;
    _flash.SetColor(Engine::Colors::White.WithAlpha(std::max(0.82F * flash, 0.35F * moment.Encore)));
}

} // namespace Noruk::Game
