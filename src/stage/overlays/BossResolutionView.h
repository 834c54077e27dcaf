#pragma once

#include "stage/kit/Playhead.h"
#include "stage/overlays/Ribbon.h"
#include "stage/scene/MonsterSheets.h"

#include <array>

namespace Noruk::Game {

/// The end of a boss fight. A beaten boss flickers away in a burst of sparks; one that escaped turns and runs off in
/// a trail of dust. A ribbon says which it was.
class BossResolutionView {
public:
    struct Outcome {
        bool Cleared = false;
        int Stage = 0;
        float CenterX = 0; ///< where the boss stood
    };

    BossResolutionView(Engine::Node& parent, MonsterSheets& sheets);

    /// Until `start`, which may be still to come, the boss only stands there.
    void Play(const Core::MonsterInfo& boss, const Outcome& outcome, double start);
    /// `area` is the size of the stage below the HUD.
    void Tick(double now, Engine::Vec2 area);
    void Clear();

    [[nodiscard]] bool IsActive() const { return _playhead.IsPlaying(); }
    /// The boss is still on its way out, so the road must stand still and empty.
    [[nodiscard]] bool HoldsScene(double now) const;

private:
    void ShowBoss(const Engine::Sprite& sprite, Engine::Vec2 offset, float alpha);
    void UpdateFallingBoss(const Engine::Sprite& sprite, float t);
    void UpdateFleeingBoss(const Engine::Sprite& sprite, float t, float stageWidth);
    void UpdateParticles(float t);

    MonsterSheets& _sheets;
    Engine::Node& _root;
    Engine::Image& _actor;
    std::array<Engine::Image*, 18> _particles;
    Ribbon _ribbon;
    Playhead _playhead;

    MonsterSheets::Lease _lease;
    int _footMargin = 0;
    Outcome _outcome;
};

} // namespace Noruk::Game
