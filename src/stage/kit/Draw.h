#pragma once

#include "ui/UiFactory.h"

#include <array>
#include <cstddef>
#include <string>

/// What animated views do to their nodes each frame, one call for each node. Positions are from the parent's
/// lower-left corner.
namespace Noruk::Game::Draw {

[[nodiscard]] constexpr Engine::Rect Around(Engine::Vec2 center, Engine::Vec2 size) {
    return {center.X - size.X / 2, center.Y - size.Y / 2, size.X, size.Y};
}

/// Where a frame is when its feet, `footMargin` above its lower edge, are on `feet`.
[[nodiscard]] inline Engine::Rect Standing(const Engine::Sprite& frame, Engine::Vec2 feet, int footMargin) {
    return {feet.X - frame.Width() / 2, feet.Y - static_cast<float>(footMargin), frame.Width(), frame.Height()};
}

/// The angle, in radians, of one of `count` things spread evenly around a ring.
[[nodiscard]] float RingAngle(int index, int count);
/// The angle of one of any number of things that should look scattered: each is the golden angle past the last.
[[nodiscard]] constexpr float ScatterAngle(int index) {
    return 2.399963F * static_cast<float>(index);
}
/// A point of a ring seen at a slant: its height is `squash` times its width.
[[nodiscard]] Engine::Vec2 OnRing(Engine::Vec2 center, float angle, float radius, float squash = 1);

/// Shows a picture in a rectangle, or hides the image when the sprite is empty. A mirrored image (see `SetMirrored`)
/// fills the same rectangle.
void Show(Engine::Image& image, const Engine::Sprite& sprite, const Engine::Rect& rect,
          Engine::Color tint = Engine::Colors::White);
/// The same, around a point and at `zoom` times the sprite's own size.
void ShowCentered(Engine::Image& image, const Engine::Sprite& sprite, Engine::Vec2 center, float zoom = 1,
                  Engine::Color tint = Engine::Colors::White);
/// Shows a solid image or a label in a rectangle and a colour; a fully transparent one is hidden.
void Show(Engine::Visual& visual, const Engine::Rect& rect, Engine::Color color);
/// A square of solid colour, by its lower-left corner.
void ShowSpark(Engine::Image& image, Engine::Vec2 corner, float size, Engine::Color color);
/// Hides the image and lets go of its picture.
void Hide(Engine::Image& image);
void SetMirrored(Engine::Image& image, bool mirrored);

/// An image that stays hidden until it is first shown.
Engine::Image& CreateHidden(std::string name, Engine::Node& parent);

/// Hidden images named "<name>0", "<name>1" and so on.
template <std::size_t Count>
[[nodiscard]] std::array<Engine::Image*, Count> CreatePool(const std::string& name, Engine::Node& parent) {
    std::array<Engine::Image*, Count> pool{};
    for (std::size_t i = 0; i < Count; ++i) {
        pool[i] = &CreateHidden(name + std::to_string(i), parent);
    }
    return pool;
}

/// One line of plain text in Ink that shrinks as far as `minFontSize` (0: not at all) and then ends in an ellipsis.
Engine::Label& CreateLine(std::string name, Engine::Node& parent, float fontSize, float minFontSize,
                          Engine::Align alignment);

} // namespace Noruk::Game::Draw
