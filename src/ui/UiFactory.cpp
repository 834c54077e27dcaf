#include "ui/UiFactory.h"

#include <cmath>

namespace Noruk::Game::UiFactory {

Engine::Color GradeColor(Core::WeaponGrade grade) {
    switch (grade) {
    case Core::WeaponGrade::Uncommon: return Wind;
    case Core::WeaponGrade::Rare: return Water;
    case Core::WeaponGrade::Epic: return Dark;
    case Core::WeaponGrade::Legendary: return Gold;
    default: return Ink;
    }
}

Engine::Color ElementColor(Core::SkillElement element) {
    switch (element) {
    case Core::SkillElement::Fire: return Fire;
    case Core::SkillElement::Water: return Water;
    case Core::SkillElement::Wind: return Wind;
    case Core::SkillElement::Dark: return Dark;
    case Core::SkillElement::Blood: return Blood;
    default: return InkDim;
    }
}

Engine::Node& CreateLayer(std::string name, Engine::Node& parent) {
    return parent.Add(std::move(name));
}

Engine::Image& CreateImage(std::string name, Engine::Node& parent, Engine::Color color) {
    return parent.Add<Engine::Image>(std::move(name), color);
}

Engine::RawImage& CreateRawImage(std::string name, Engine::Node& parent, Engine::TexturePtr texture) {
    return parent.Add<Engine::RawImage>(std::move(name), std::move(texture));
}

Engine::Label& CreateLabel(std::string name, Engine::Node& parent, float fontSize, Engine::Color color,
                           Engine::Align alignment) {
    return parent.Add<Engine::Label>(std::move(name), fontSize, color, alignment);
}

void Stretch(Engine::Node& node, float inset) {
    node.SetAnchors(Engine::Anchor::BottomLeft, Engine::Anchor::TopRight);
    node.SetPivot(Engine::Anchor::Center);
    node.SetOffsets({inset, inset}, {-inset, -inset});
}

void Place(Engine::Node& node, float x, float y, float width, float height) {
    node.Pin(Engine::Anchor::BottomLeft, {std::floor(x), std::floor(y)}, {width, height});
}

void Place(Engine::Node& node, const Engine::Rect& rect) {
    Place(node, rect.X, rect.Y, rect.Width, rect.Height);
}

} // namespace Noruk::Game::UiFactory
