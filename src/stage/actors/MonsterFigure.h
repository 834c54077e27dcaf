#pragma once

#include "engine/canvas/Image.h"
#include "stage/scene/MonsterSheets.h"
#include "stage/scene/SceneFrame.h"

#include <string>

namespace Noruk::Game {

/// An image that shows one monster at a time and holds that monster's strip meanwhile.
class MonsterFigure {
public:
    MonsterFigure(std::string name, Engine::Node& layer, MonsterSheets& sheets);

    /// Null empties and hides the figure.
    void Become(const Core::MonsterInfo* monster);
    /// Stands a frame of the monster on `feet`; one that is beyond the stage's right edge is hidden.
    void Show(const Engine::Sprite& sprite, Engine::Vec2 feet, const SceneFrame& frame);
    void Hide();

    [[nodiscard]] const Core::MonsterInfo* Monster() const { return _monster; }
    [[nodiscard]] const Sheet& Frames() const { return _lease.Frames(); }
    [[nodiscard]] Engine::Sprite IdleFrame(double t) const;
    [[nodiscard]] bool Contains(Engine::Vec2 screen) const { return _image.IsActive() && _image.Contains(screen); }

private:
    MonsterSheets& _sheets;
    Engine::Image& _image;
    const Core::MonsterInfo* _monster = nullptr;
    MonsterSheets::Lease _lease;
};

} // namespace Noruk::Game
