#include "stage/hud/BoxCounter.h"

#include "base/Format.h"
#include "stage/kit/Draw.h"
#include "stage/kit/PropSheets.h"
#include "stage/scene/StageLayout.h"

#include <algorithm>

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

void BoxCounter::SetCount(int count) {
    count = _box ? std::max(0, count) : 0;
    if (count != _count) {
        _count = count;
        _label.SetText(count > 0 ? "×" + Base::Grouped(count) : "");
    }
}

void BoxCounter::Place(Engine::Vec2 iconCenter) {
    constexpr float Height = StageLayout::HudHeight;
    Draw::ShowCentered(_icon, _count > 0 ? _box : Engine::Sprite{}, iconCenter);
    _label.SetActive(_count > 0);
    UiFactory::Place(_label, iconCenter.X + LabelOffset, iconCenter.Y - Height / 2, LabelWidth, Height);
}

float BoxCounter::Reach() const {
    return _count > 0 ? LabelOffset + _label.PreferredWidth() : 0;
}

} // namespace Noruk::Game
