#include "stage/hud/InkBar.h"

#include "stage/kit/Draw.h"
#include "ui/Easing.h"

#include <cmath>

namespace Noruk::Game {
namespace {

constexpr float Border = 1;

} // namespace

InkBar::InkBar(const std::string& name, Engine::Node& parent, float width)
    : _width(width),
      _frame(Draw::CreateHidden(name + "Frame", parent)),
      _back(UiFactory::CreateImage(name + "Back", _frame, UiFactory::Paper)),
      _fill(Draw::CreateHidden(name + "Fill", _back)) {
    UiFactory::Stretch(_back, Border);
}

void InkBar::ShowAt(Engine::Vec2 corner) {
    Draw::Show(_frame, {corner.X, corner.Y, _width, Height}, UiFactory::Ink);
}

void InkBar::Fill(double share, Engine::Color color) {
    const auto width = static_cast<float>(std::ceil(Easing::Clamp01(share) * (_width - 2 * Border)));
    Draw::Show(_fill, {0, 0, width, Height - 2 * Border}, color);
}

} // namespace Noruk::Game
