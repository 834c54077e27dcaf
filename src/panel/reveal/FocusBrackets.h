#pragma once

#include "engine/canvas/Image.h"

#include <array>

namespace Noruk::Game {

/// The four corners of a viewfinder, which close in on a prize and fly apart when it is revealed.
class FocusBrackets {
public:
    /// Each corner is two hairlines `arm` long. They start hidden.
    FocusBrackets(Engine::Node& parent, float arm);

    /// Marks the corners of `area` from inside; a fully transparent colour hides them.
    void Show(const Engine::Rect& area, Engine::Color color);

private:
    std::array<Engine::Image*, 8> _bars;
    float _arm;
};

} // namespace Noruk::Game
