#pragma once

#include "core/PressResult.h"
#include "stage/defs/SkillVisual.h"
#include "stage/hud/FloatingTextPool.h"
#include "stage/kit/DecorRandom.h"

#include <cstdint>
#include <vector>

namespace Noruk::Game {

/// The numbers that rise from the fight. A frame shows three damage numbers and adds all further damage up into a
/// fourth, so that a burst of presses stays readable.
class CombatPopups {
public:
    explicit CombatPopups(Engine::Node& layer);

    /// The damage and rewards of a blow that lands at once.
    void ShowHit(const Core::PressResult& result, double now);
    /// Spreads a skill's damage over its impacts; the rewards come with the last.
    void ScheduleHits(const Core::PressResult& result, const SkillVisual& visual, double now);
    void DropScheduledHits() { _pending.clear(); }
    /// Shows the scheduled hits whose time has come; true when there was one.
    [[nodiscard]] bool LandHits(double now);

    void ShowPetDamage(std::int64_t damage, double now);
    void ShowLoss(std::int64_t loss, double now);

    /// Ends the frame.
    void Tick(double now);

    [[nodiscard]] bool IsBusy() const { return !_pending.empty() || _pool.IsActive(); }

private:
    struct PendingHit {
        double Time = 0;
        std::int64_t Damage = 0;
        Engine::Color Color;
        bool Critical = false;
        bool LevelUp = false;
        std::int64_t Gold = 0;
    };

    [[nodiscard]] static PendingHit WholeHit(const Core::PressResult& result, double time);
    void Land(const PendingHit& hit, double now);
    /// False when the frame is full and the damage has gone into its sum.
    [[nodiscard]] bool TryRation(std::int64_t damage);
    [[nodiscard]] Engine::Vec2 OverMonster(float y);

    FloatingTextPool _pool;
    DecorRandom _random;
    std::vector<PendingHit> _pending;
    int _shownThisFrame = 0;
    std::int64_t _overflowDamage = 0;
};

} // namespace Noruk::Game
