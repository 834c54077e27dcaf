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

/// Texts over the fight end at the HUD line. The pet strikes with every press, so its numbers keep to a low place of
/// their own behind the monster.
constexpr FloatingTextPool::Style Plain{.Ceiling = GroundY + 104};
constexpr FloatingTextPool::Style Critical{.Scale = 2, .Ceiling = Plain.Ceiling};
constexpr FloatingTextPool::Style Pet{.Scale = 0.75F, .Ceiling = GroundY + 44};

constexpr float DamageY = GroundY + 50;
constexpr float DamageJitter = 8;
constexpr Engine::Vec2 PetDamageAt{StageLayout::ContactX + 60, GroundY + 14};
/// Low enough to come between the last blow and the ones before it.
constexpr Engine::Vec2 GoldAt{StageLayout::ContactX, GroundY + 63};
constexpr Engine::Vec2 LevelUpAt{StageLayout::HeroX - 30, GroundY + 72};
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
        _pool.Spawn(Base::Grouped(damage), PetDamageAt, UiFactory::InkDim, now, Pet);
    }
}

void CombatPopups::ShowLoss(std::int64_t loss, double now) {
    _pool.Spawn("-" + Base::Grouped(loss), LossAt, UiFactory::Red, now, Plain);
}

void CombatPopups::Tick(double now) {
    if (const std::int64_t sum = std::exchange(_overflowDamage, 0); sum > 0) {
        _pool.Spawn(Base::Grouped(sum), OverMonster(), UiFactory::Ink, now, Plain);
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
            _pool.Spawn(Base::Grouped(hit.Damage) + "!", OverMonster(), UiFactory::Red, now, Critical);
        } else {
            _pool.Spawn(Base::Grouped(hit.Damage), OverMonster(), hit.Color, now, Plain);
        }
    }
    if (hit.LevelUp) {
        _pool.Spawn("LEVEL UP", LevelUpAt, UiFactory::Gold, now, Plain);
    }
    if (hit.Gold > 0) {
        _pool.Spawn("+" + Base::Grouped(hit.Gold) + L::T(" 골드"), GoldAt, UiFactory::Gold, now, Plain);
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

Engine::Vec2 CombatPopups::OverMonster() {
    return {StageLayout::ContactX + _random.Jitter(DamageJitter), DamageY};
}

} // namespace Noruk::Game
