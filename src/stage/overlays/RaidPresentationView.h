#pragma once

#include "stage/overlays/RaidResultCard.h"
#include "stage/overlays/RefillWave.h"
#include "stage/overlays/Ribbon.h"
#include "stage/scene/MonsterSheets.h"
#include "stage/scene/RaidFight.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace Noruk::Game {

/// What frames a raid: a banner at its start and at each change of job, a wave whenever the boss's bar refills, and
/// the result card, behind which the boss retreats.
class RaidPresentationView {
public:
    RaidPresentationView(Engine::Node& parent, MonsterSheets& sheets, const RaidFight& fight);

    void PlayStart(double now);
    void PlayJob(std::string_view job, int index, int count, double now);
    void PlayResult(const Core::Raid& raid, std::span<const Core::JobInfo> jobs, std::int64_t gold, bool newBest,
                    double now);
    void PulseRefill(double now) { _wave.Play(now); }
    void Clear();

    /// A raid is on that `PlayStart` has not announced.
    [[nodiscard]] bool NeedsStart() const { return _fight.IsOn() && !_following; }
    /// Answers what the fight has done since the last frame: a refilled bar, or an end without a result.
    void Follow(double now);
    /// `area` is the size of the stage below the HUD.
    void Tick(double now, Engine::Vec2 area);

    [[nodiscard]] bool IsActive() const { return _scene != Scene::None; }
    [[nodiscard]] bool IsBusy() const { return IsActive() || _wave.IsActive(); }
    /// The boss is retreating, so the road must stand still and empty.
    [[nodiscard]] bool HoldsScene(double now) const;

    /// The boss slides in from the right.
    [[nodiscard]] float EntryOffset(double now) const;
    /// The next job's hero steps in from behind.
    [[nodiscard]] float HeroOffset(double now) const;
    [[nodiscard]] float RefillFlash(double now) const { return _wave.Flash(now); }

private:
    enum class Scene { None, Start, Job, Result };

    void Enter(Scene scene, double start);
    [[nodiscard]] float Age(double now) const { return Timeline::Age(now, _start); }
    void UpdateBanner(float t, Engine::Vec2 area);
    void UpdateRetreat(float t, float stageWidth);
    void UpdateCard(float t, Engine::Vec2 area);

    MonsterSheets& _sheets;
    const RaidFight& _fight;
    Engine::Node& _root;
    Engine::Image& _boss;
    RefillWave _wave;
    Ribbon _banner;
    RaidResultCard _card;

    Scene _scene = Scene::None;
    double _start = Timeline::Never;
    MonsterSheets::Lease _lease;
    bool _following = false;
    std::int64_t _barsEmptied = 0;
};

} // namespace Noruk::Game
