#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "ui/SheetLibrary.h"

namespace Noruk::Game {

/// The icon and number of the unopened weapon boxes.
class BoxCounter {
public:
    BoxCounter(Engine::Node& layer, SheetLibrary& sheets);

    /// Hidden unless the count is above 0.
    void Show(int count, Engine::Vec2 iconCenter);

    /// The x at which the number ends; 0 while hidden.
    [[nodiscard]] float End() const;

private:
    Engine::Sprite _box;
    Engine::Image& _icon;
    Engine::Label& _label;
    int _written = 0;
};

} // namespace Noruk::Game
