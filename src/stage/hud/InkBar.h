#pragma once

#include "engine/canvas/Image.h"

#include <string>

namespace Noruk::Game {

/// A thin bar in an Ink frame that fills from the left. Anything above nothing shows at least one pixel.
class InkBar {
public:
    static constexpr float Height = 5;

    /// It starts hidden. Its nodes are "<name>Frame", "<name>Back" and "<name>Fill".
    InkBar(const std::string& name, Engine::Node& parent, float width);

    void ShowAt(Engine::Vec2 corner);
    void Hide() { _frame.SetActive(false); }
    /// `share` is clamped to 0..1.
    void Fill(double share, Engine::Color color);

private:
    float _width;
    Engine::Image& _frame;
    Engine::Image& _back;
    Engine::Image& _fill;
};

} // namespace Noruk::Game
