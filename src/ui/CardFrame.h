#pragma once

#include "ui/UiFactory.h"

#include <string>

namespace Noruk::Game {

/// A paper card with a one-unit edge. Whatever is added to `Root` is drawn on the paper.
struct CardFrame {
    CardFrame(std::string name, Engine::Node& parent, Engine::Color edge, Engine::Color paper = UiFactory::Paper);

    Engine::Image& Root; ///< place it; its colour is the edge's
    Engine::Image& Paper;
};

} // namespace Noruk::Game
