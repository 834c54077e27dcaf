#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "ui/SheetLibrary.h"

namespace Noruk::Game {

/// The icon and number of the unopened weapon boxes.
class BoxCounter {
public:
    BoxCounter(Engine::Node& layer, SheetLibrary& sheets);

    /// It is hidden unless the count is above 0.
    void SetCount(int count);
    void Place(Engine::Vec2 iconCenter);

    /// From the middle of the icon to the end of the number; 0 while hidden.
    [[nodiscard]] float Reach() const;

private:
    Engine::Sprite _box;
    Engine::Image& _icon;
    Engine::Label& _label;
    int _count = 0;
};

} // namespace Noruk::Game
