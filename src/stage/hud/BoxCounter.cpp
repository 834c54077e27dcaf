#include "stage/hud/BoxCounter.h"

#include "base/Format.h"
#include "stage/kit/Draw.h"
#include "stage/kit/PropSheets.h"
#include "stage/scene/StageLayout.h"

namespace Noruk::Game {
namespace {

constexpr float FontSize = 16;
constexpr float LabelOffset = 11;
constexpr float LabelWidth = 40;

} // namespace

BoxCounter::BoxCounter(Engine::Node& layer, SheetLibrary& sheets)
    : _box(sheets.GetSheet(PropSheets::WeaponBox)[0]),
      _icon(Draw::CreateHidden("BoxIcon", layer)),
      _label(UiFactory::CreateLabel("Boxes", layer, FontSize, UiFactory::Ink, Engine::Align::Left)) {}

void BoxCounter::Show(int count, Engine::Vec2 iconCenter) {
    if (count <= 0 || !_box) {
        Draw::Hide(_icon);
        _label.SetActive(false);
        return;
    }
    if (count != _written) {
        _written = count;
        _label.SetText("×" + Base::Grouped(count));
    }
    constexpr float Height = StageLayout::HudHeight;
    Draw::ShowCentered(_icon, _box, iconCenter);
    Draw::Show(_label, {iconCenter.X + LabelOffset, iconCenter.Y - Height / 2, LabelWidth, Height}, UiFactory::Ink);
}

float BoxCounter::End() const {
    return _label.IsActive() ? _label.Bounds().X + _label.PreferredWidth() : 0;
}

} // namespace Noruk::Game
