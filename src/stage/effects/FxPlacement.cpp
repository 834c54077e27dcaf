#include "stage/effects/FxPlacement.h"

#include "ui/Easing.h"

#include <algorithm>
#include <cmath>

namespace Noruk::Game {
namespace {

using Engine::Vec2;

constexpr float Ground = 0;
constexpr float Middle = 0.5F;
constexpr float Chest = 0.6F;
constexpr float Top = 1;

/// Stage pixels for each pixel of a beam's `TileWidth`.
constexpr float BakeScale = 0.34375F;

/// Up to 1, down through 0 to -1, and back to 0.
float Zigzag(float progress) {
    const float thirds = 3 * progress;
    if (thirds < 1) {
        return thirds;
    }
    return thirds < 2 ? 3 - 2 * thirds : thirds - 3;
}

} // namespace

FxPlacement::FxPlacement(const FxCue& cue, const FxContext& context, float enemyX)
    : _cue(cue), _context(context), _enemyX(enemyX) {}

FxPlacement::Quad FxPlacement::At(float age, float life, Vec2 frameSize) const {
    const Vec2 position = Position(age, life, frameSize.Y);
    const Vec2 full = frameSize * (_cue.Scale * (_cue.BossScale ? _context.EnemyScale : 1));
    const float width = _cue.IsBeam() ? BeamLength(position.X, full.X) : full.X;

    const Vec2 size{std::nearbyint(width), std::nearbyint(full.Y)};
    const Vec2 pivot{_cue.FlipX ? 1 - _cue.Pivot.X : _cue.Pivot.X, _cue.FlipY ? 1 - _cue.Pivot.Y : _cue.Pivot.Y};
    const Vec2 corner = position - size * pivot;
    return {{corner.X, corner.Y, size.X, size.Y}, full.X > 0 ? width / full.X : 0};
}

Vec2 FxPlacement::OnHero(Vec2 units) const {
    return {_context.HeroLeft + units.X * _context.Unit(), _context.HeroTop - units.Y * _context.Unit()};
}

Vec2 FxPlacement::OnEnemy(float height, Vec2 units, float scale) const {
    return Vec2{_enemyX, _context.EnemyBottom + _context.EnemyHeight * height} + units * (_context.Unit() * scale);
}

Vec2 FxPlacement::Position(float age, float life, float frameHeight) const {
    const float enemyScale = _context.EnemyScale;
    switch (_cue.Anchor) {
    case FxAnchor::Enemy: return OnEnemy(Middle, _cue.Offset);
    case FxAnchor::EnemyScaled: return OnEnemy(Middle, _cue.Offset, enemyScale);
    case FxAnchor::EnemyChest: return OnEnemy(Chest, _cue.Offset);
    case FxAnchor::EnemyGround: return OnEnemy(Ground, _cue.Offset);
    case FxAnchor::EnemyTop: return OnEnemy(Top, _cue.Offset);
    case FxAnchor::Projectile: return Flying(OnEnemy(Middle, _cue.Target), age, life);
    case FxAnchor::ProjectileScaled: return Flying(OnEnemy(Middle, _cue.Target, enemyScale), age, life);
    case FxAnchor::ProjectileGround: return Flying(OnEnemy(Ground, _cue.Target, enemyScale), age, life);
    case FxAnchor::ProjectileZigzag: return Zigzagging(OnEnemy(Middle, _cue.Target, enemyScale), age);
    case FxAnchor::HeroProjectile: return Flying(OnHero(_cue.Target), age, life);
    case FxAnchor::HeroRise:
        return OnPath({OnHero(_cue.Offset).X, _context.StageTop + _cue.Target.Y * _context.Unit()},
                      _cue.FlightAt(age, life), 0);
    case FxAnchor::EnemyFall: return Falling(age, frameHeight);
    default: return OnHero(_cue.Offset);
    }
}

Vec2 FxPlacement::Flying(Vec2 target, float age, float life) const {
    const float elapsed = Easing::Clamp01(age / life);
    return OnPath(target, _cue.FlightAt(age, life), 4 * elapsed * (1 - elapsed));
}

Vec2 FxPlacement::Zigzagging(Vec2 target, float age) const {
    const float progress = Easing::Clamp01(age / (_cue.Cycle() * _cue.Midpoint));
    return OnPath(target, progress, Zigzag(progress));
}

Vec2 FxPlacement::OnPath(Vec2 target, float progress, float arc) const {
    const Vec2 launch = OnHero(_cue.Offset);
    return launch + (target - launch) * Easing::Clamp01(progress) + Vec2{0, _context.Unit() * _cue.ArcHeight * arc};
}

Vec2 FxPlacement::Falling(float age, float frameHeight) const {
    const bool meteor = _cue.FallStyle == FxFallStyle::Meteor || _cue.FallStyle == FxFallStyle::MeteorLinear;
    const Vec2 end = OnEnemy(Middle, _cue.Target, meteor ? 1 : _context.EnemyScale);
    const Vec2 lead = _cue.Offset * _context.Unit();

    Vec2 start{end.X, _context.StageTop};
    if (meteor) {
        start = start + Vec2{lead.X, frameHeight * _cue.Pivot.Y * _cue.Scale}; // wholly above the stage
    } else if (_cue.FallStyle == FxFallStyle::Doom) {
        start = start + Vec2{lead.X, -lead.Y};
    }
    return start + (end - start) * _cue.FallAt(age);
}

float FxPlacement::BeamLength(float startX, float fullWidth) const {
    const float reach = OnEnemy(Middle, _cue.Target).X - startX;
    return reach < 0 ? 0 : std::min({reach, _cue.TileWidth * BakeScale * _cue.Scale, fullWidth});
}

} // namespace Noruk::Game
