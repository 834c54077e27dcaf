#pragma once

#include "engine/canvas/RawImage.h"
#include "stage/defs/FxCue.h"
#include "stage/effects/FxContext.h"
#include "stage/scene/SceneFrame.h"
#include "ui/Sheet.h"

#include <vector>

namespace Noruk::Game {

/// Plays cues on two fixed pools of images, one behind the monsters and one over the hero. When a pool is full, a new
/// effect cuts off the oldest.
class EffectLayer {
public:
    struct Effect {
        const FxCue* Cue = nullptr; ///< must outlive the effect
        Sheet Frames;
        Sheet Masks; ///< ignored unless there is one for each frame
        double Start = 0;
        double End = 0;
        FxContext Context;
    };

    EffectLayer(Engine::Node& back, Engine::Node& front);

    /// An effect without frames or without time to play in is dropped.
    void Play(Effect effect);
    void Tick(const SceneFrame& frame);

    /// Some effect is playing or about to.
    [[nodiscard]] bool IsActive() const { return _active; }

private:
    struct Instance {
        Engine::RawImage& Image;
        Engine::RawImage& Mask;
        Effect Playing;

        [[nodiscard]] bool IsLive() const { return Playing.Cue != nullptr; }
        void Tick(const SceneFrame& frame);
    };

    [[nodiscard]] static std::vector<Instance> CreatePool(Engine::Node& layer, int capacity);

    std::vector<Instance> _back;
    std::vector<Instance> _front;
    bool _active = false;
};

} // namespace Noruk::Game
