#include "panel/kit/ProgressBar.h"

#include "ui/Easing.h"

namespace Noruk::Game {

ProgressBar::ProgressBar(Engine::Node& parent, std::string name, const Spot& at, Engine::Color fill, float inset)
    : _track(AddImage(parent, std::move(name), at, PanelUi::Border)),
      _fill(AddImage(_track, "Fill", {}, fill)),
      _inset(inset) {
    SetFraction(0);
}

void ProgressBar::SetFraction(double fraction) {
    const auto share = static_cast<float>(Easing::Clamp01(fraction));
    Spot::Inset(_inset, _inset, 0, _inset).Between(0, share).ApplyTo(_fill);
    _fill.SetEnabled(share > 0);
}

} // namespace Noruk::Game
