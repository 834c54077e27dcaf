#include "stage/kit/Draw.h"

#include <cmath>
#include <numbers>

namespace Noruk::Game::Draw {

float RingAngle(int index, int count) {
    return 2 * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(count);
}

Engine::Vec2 OnRing(Engine::Vec2 center, float angle, float radius, float squash) {
    return center + Engine::Vec2{std::cos(angle), std::sin(angle) * squash} * radius;
}

void Show(Engine::Image& image, const Engine::Sprite& sprite, const Engine::Rect& rect, Engine::Color tint) {
    if (!sprite) {
        Hide(image);
        return;
    }
    // A placed node's pivot is its left edge, so a mirrored one hangs from the rectangle's right edge.
    const bool mirrored = image.Scale().X < 0;
    image.SetSprite(sprite);
    Show(image, {mirrored ? rect.Right() : rect.X, rect.Y, rect.Width, rect.Height}, tint);
}

void ShowCentered(Engine::Image& image, const Engine::Sprite& sprite, Engine::Vec2 center, float zoom,
                  Engine::Color tint) {
    Show(image, sprite, Around(center, sprite.Size() * zoom), tint);
}

void Show(Engine::Visual& visual, const Engine::Rect& rect, Engine::Color color) {
    visual.SetActive(color.A > 0);
    if (visual.IsActive()) {
        visual.SetColor(color);
        UiFactory::Place(visual, rect);
    }
}

void ShowSpark(Engine::Image& image, Engine::Vec2 corner, float size, Engine::Color color) {
    Show(image, {corner.X, corner.Y, size, size}, color);
}

void Hide(Engine::Image& image) {
    image.SetActive(false);
    image.SetSprite({});
}

void SetMirrored(Engine::Image& image, bool mirrored) {
    image.SetScale({mirrored ? -1.0F : 1.0F, 1});
}

Engine::Image& CreateHidden(std::string name, Engine::Node& parent) {
    Engine::Image& image = UiFactory::CreateImage(std::move(name), parent, Engine::Colors::White);
    image.SetActive(false);
    return image;
}

Engine::Label& CreateLine(std::string name, Engine::Node& parent, float fontSize, float minFontSize,
                          Engine::Align alignment) {
    Engine::Label& label = UiFactory::CreateLabel(std::move(name), parent, fontSize, UiFactory::Ink, alignment);
    label.SetMinFontSize(minFontSize);
    label.SetOverflow(Engine::Overflow::Ellipsis);
    label.SetMarkup(false);
    return label;
}

} // namespace Noruk::Game::Draw
