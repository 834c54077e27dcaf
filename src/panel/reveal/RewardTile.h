#pragma once

#include "panel/kit/Elements.h"
#include "session/BoxResult.h"

namespace Noruk::Game {

class SheetLibrary;

/// One weapon of the reward stream: its icon in a frame of its grade's colour, which pops in with a flash.
class RewardTile {
public:
    /// Starts empty.
    RewardTile(Engine::Node& parent, std::string name);

    void Fill(const BoxResult& result, SheetLibrary& sheets, double arrival);
    void Empty() { _frame.SetActive(false); }
    void Show(Engine::Vec2 center, double now);

private:
    Engine::Image& _frame;
    Engine::Image& _icon;
    Engine::Image& _hit;
    Engine::Node& _badge;
    double _arrival = 0;
};

} // namespace Noruk::Game
