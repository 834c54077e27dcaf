#include "panel/reveal/FocusBrackets.h"

#include "stage/kit/Draw.h"

namespace Noruk::Game {

FocusBrackets::FocusBrackets(Engine::Node& parent, float arm)
    : _bars(Draw::CreatePool<8>("Focus", parent)), _arm(arm) {}

void FocusBrackets::Show(const Engine::Rect& area, Engine::Color color) {
    for (std::size_t i = 0; i < _bars.size(); ++i) {
        const bool right = (i & 1U) != 0;
        const bool top = (i & 2U) != 0;
        const Engine::Vec2 size = (i & 4U) != 0 ? Engine::Vec2{1, _arm} : Engine::Vec2{_arm, 1};
        Draw::Show(*_bars[i],
                   {right ? area.Right() - size.X : area.X, top ? area.Top() - size.Y : area.Y, size.X, size.Y}, color);
    }
}

} // namespace Noruk::Game
