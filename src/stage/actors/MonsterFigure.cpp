#include "stage/actors/MonsterFigure.h"

#include "stage/kit/Draw.h"
#include "stage/kit/Timeline.h"

namespace Noruk::Game {
namespace {

constexpr float IdleFps = 8;

} // namespace

MonsterFigure::MonsterFigure(std::string name, Engine::Node& layer, MonsterSheets& sheets)
    : _sheets(sheets), _image(Draw::CreateHidden(std::move(name), layer)) {}

void MonsterFigure::Become(const Core::MonsterInfo* monster) {
    if (monster == _monster) {
        return;
    }
    _monster = monster;
    _lease = monster ? _sheets.Idle(*monster) : MonsterSheets::Lease{};
    Hide();
}

void MonsterFigure::Show(const Engine::Sprite& sprite, Engine::Vec2 feet, const SceneFrame& frame) {
    const Engine::Rect rect = Draw::Standing(sprite, feet, _monster->FootMargin);
    Draw::Show(_image, rect.X < frame.Size.X ? sprite : Engine::Sprite{}, rect);
}

void MonsterFigure::Hide() {
    Draw::Hide(_image);
}

Engine::Sprite MonsterFigure::IdleFrame(double t) const {
    return Timeline::Loop(Frames(), t, IdleFps);
}

} // namespace Noruk::Game
