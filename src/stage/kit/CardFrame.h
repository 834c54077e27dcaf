#pragma once

#include "engine/canvas/Image.h"

#include <string>

namespace Noruk::Game {

/// A paper card with a one-pixel edge. Place `Root`; whatever is added to it is drawn on the paper.
struct CardFrame {
    CardFrame(std::string name, Engine::Node& parent, Engine::Color edge);

    Engine::Node& Root;
    Engine::Image& Edge;
    Engine::Image& Paper;
};

} // namespace Noruk::Game
