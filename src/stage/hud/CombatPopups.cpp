#include "stage/hud/CombatPopups.h"

#include "base/Math.h"
#include "core/L.h"
#include "stage/hud/SkillColor.h"
#include "stage/scene/StageLayout.h"

#include <utility>

namespace Noruk::Game {
namespace {

using StageLayout::GroundY;

constexpr int MaxPerFrame = 3;
constexpr float FontSize = 16;
constexpr float CriticalScale = 2;

constexpr float DamageY = GroundY + 50;
constexpr float PetDamageY = DamageY + 14;
constexpr float DamageJitter = 8;
constexpr Engine::Vec2 GoldAt{StageLayout::ContactX, GroundY + 66};
constexpr Engine::Vec2 LevelUpAt{StageLayout::HeroX, GroundY + 72};
constexpr Engine::Vec2 LossAt{StageLayout::HeroX, GroundY + 68};

} // namespace

CombatPopups::CombatPopups(Engine::Node& layer) : _pool(layer, FontSize) {}

void CombatPopups::ShowHit(const Core::PressResult& result, double now) {
    Land(WholeHit(result, now), now);
}

void CombatPopups::ScheduleHits(const Core::PressResult& result, const SkillVisual& visual, double now) {
    PendingHit last = WholeHit(result, now + visual.LastImpact());
    const std::int64_t share = result.Damage / std::ssize(visual.Impacts);
    for (std::size_t i = 0; i + 1 < visual.Impacts.size(); ++i) {
        _pending.push_back({now + visual.SlotStart(visual.Impacts[i]), share, last.Color, last.Critical});
        last.Damage -= share;
    }
    _pending.push_back(last);
}

bool CombatPopups::LandHits(double now) {
    const auto isDue = [now](const PendingHit& hit) { return hit.Time <= now; };
    for (auto hit = _pending.rbegin(); hit != _pending.rend(); ++hit) {
        if (isDue(*hit)) {
            Land(*hit, now);
        }
    }
    return std::erase_if(_pending, isDue) > 0;
}

void CombatPopups::ShowPetDamage(std::int64_t damage, double now) {
    if (TryRation(damage)) {
        _pool.Spawn(Base::Grouped(damage), OverMonster(PetDamageY), UiFactory::InkDim, now);
    }
}

void CombatPopups::ShowLoss(std::int64_t loss, double now) {
    _pool.Spawn("-" + Base::Grouped(loss), LossAt, UiFactory::Red, now);
}

void CombatPopups::Tick(double now) {
    if (const std::int64_t sum = std::exchange(_overflowDamage, 0); sum > 0) {
        _pool.Spawn(Base::Grouped(sum), OverMonster(DamageY), UiFactory::Ink, now);
    }
    _shownThisFrame = 0;
    _pool.Tick(now);
}

CombatPopups::PendingHit CombatPopups::WholeHit(const Core::PressResult& result, double time) {
    return {.Time = time,
            .Damage = result.Damage,
            .Color = result.Skill != nullptr ? SkillColor(*result.Skill) : UiFactory::Ink,
            .Critical = result.Critical,
            .LevelUp = result.LevelsGained > 0,
            .Gold = result.GoldGained};
}

void CombatPopups::Land(const PendingHit& hit, double now) {
    if (TryRation(hit.Damage)) {
        if (hit.Critical) {
            _pool.Spawn(Base::Grouped(hit.Damage) + "!", OverMonster(DamageY), UiFactory::Red, now, CriticalScale);
        } else {
            _pool.Spawn(Base::Grouped(hit.Damage), OverMonster(DamageY), hit.Color, now);
        }
    }
    if (hit.LevelUp) {
        _pool.Spawn("LEVEL UP", LevelUpAt, UiFactory::Gold, now);
    }
    if (hit.Gold > 0) {
        _pool.Spawn("+" + Base::Grouped(hit.Gold) + L::T(" 골드"), GoldAt, UiFactory::Gold, now);
    }
}

bool CombatPopups::TryRation(std::int64_t damage) {
    if (_shownThisFrame >= MaxPerFrame) {
        Base::AddTo(_overflowDamage, damage);
        return false;
    }
    ++_shownThisFrame;
    return true;
}

Engine::Vec2 CombatPopups::OverMonster(float y) {
    return {StageLayout::ContactX + _random.Jitter(DamageJitter), y};
}

} // namespace Noruk::Game
