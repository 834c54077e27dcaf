#pragma once

#include "core/Adventure.h"
#include "stage/hud/InkBar.h"
#include "stage/kit/Timeline.h"
#include "stage/scene/SceneFrame.h"

namespace Noruk::Game {

/// The bar over the hero's head that fills as the equipped skill cools down.
class SkillBar {
public:
    explicit SkillBar(Engine::Node& layer);

    /// The skill was used: the bar shows full for a moment before it runs back.
    void Flash(double now) { _usedAt = now; }
    void Tick(const Core::Adventure& adventure, const SceneFrame& frame, float deltaTime);

    [[nodiscard]] bool IsMoving() const { return _shown != _target; }

private:
    InkBar _bar;
    double _shown = 0;
    double _target = 0;
    double _usedAt = Timeline::Never;
};

} // namespace Noruk::Game
