#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "stage/kit/DecorRandom.h"
#include "stage/scene/SceneFrame.h"
#include "ui/SheetLibrary.h"

#include <array>
#include <optional>

namespace Noruk::Game {

/// The ground, which scrolls with the road, and the faint trees behind it, which pass at half its speed.
class Backdrop {
public:
    Backdrop(Engine::Node& layer, SheetLibrary& sheets);

    /// Plants a new row of trees around that point of the road.
    void Reset(double world);
    void Tick(const SceneFrame& frame);

private:
    struct Tree {
        Engine::Image* Image = nullptr;
        Engine::Sprite Picture;
        double Left = 0; ///< along the trees' own, slower road
    };
    struct Shown {
        double World = 0;
        Engine::Vec2 Size;

        bool operator==(const Shown&) const = default;
    };

    void Plant(Tree& tree, double earliest);
    void UpdateGround(const SceneFrame& frame);
    void UpdateTrees(const SceneFrame& frame);

    SheetLibrary& _sheets;
    DecorRandom _random;
    std::array<Tree, 10> _trees;
    Engine::RawImage* _ground = nullptr;
    std::optional<Shown> _shown; ///< what the ground and the trees were last placed for
};

} // namespace Noruk::Game
