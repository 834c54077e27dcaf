#include "stage/overlays/BossResolutionView.h"

#include "core/L.h"
#include "stage/kit/Draw.h"
#include "stage/scene/StageLayout.h"

#include <cmath>

namespace Noruk::Game {
namespace {

using Engine::Vec2;
using Timeline::Ramp;

constexpr float ExitSeconds = 0.95F;
constexpr float FadeSeconds = 0.3F;
constexpr float BossFps = 10;
constexpr float RibbonSlideSeconds = 0.18F;
constexpr float RibbonSlidePixels = 3;
constexpr float ParticleStagger = 0.025F;

struct Script {
    float Seconds;
    float RibbonAt;
    float ParticlesAt;
    float ParticleLife;
    int ParticleCount;
};
constexpr Script ClearScript{2.35F, 0.28F, 0.14F, 0.9F, 18};
constexpr Script EscapeScript{1.9F, 0.22F, 0.2F, 0.5F, 6};

constexpr Ribbon::Style RibbonStyle{.MaxWidth = 250,
                                    .SideGap = 6,
                                    .Height = 27,
                                    .TextInset = 2,
                                    .Rule = {-1, 1},
                                    .Title = {11, 16},
                                    .Detail = {0, 11},
                                    .TitleFontSize = 16,
                                    .DetailColor = UiFactory::InkDim};

const Script& ScriptOf(const BossResolutionView::Outcome& outcome) {
    return outcome.Cleared ? ClearScript : EscapeScript;
}

/// From the boss's feet: a ring that spreads from its chest and sags.
Vec2 SparkAt(int index, float age) {
    const float speed = 26 + 9 * static_cast<float>(index % 4);
    return Draw::OnRing({0, 25 - 28 * age * age}, Draw::RingAngle(index, ClearScript.ParticleCount), speed * age);
}

/// From the boss's feet: a row of puffs that drifts after it.
Vec2 DustAt(int index, float age) {
    return {9 * static_cast<float>(index) + 30 * age, 2 + 3 * std::sin(6 * age)};
}

} // namespace

BossResolutionView::BossResolutionView(Engine::Node& parent, MonsterSheets& sheets)
    : _sheets(sheets),
      _root(UiFactory::CreateLayer("BossResolution", parent)),
      _actor(Draw::CreateHidden("Boss", _root)),
      _particles(Draw::CreatePool<18>("Particle", _root)),
      _ribbon(_root, RibbonStyle),
      _playhead(_root) {}

void BossResolutionView::Play(const Core::MonsterInfo& boss, const Outcome& outcome, double start) {
    _lease = _sheets.Idle(boss);
    _footMargin = boss.FootMargin;
    _outcome = outcome;
    if (outcome.Cleared) {
        _ribbon.SetTexts(L::T("스테이지 ") + std::to_string(outcome.Stage) + L::T(" 클리어!"), L::T("다음 스테이지로"),
                         UiFactory::Gold);
    } else {
        _ribbon.SetTexts(L::T("클리어 실패"), L::T("필드로 복귀"), UiFactory::InkDim);
    }
    _playhead.Play(start, ScriptOf(outcome).Seconds);
}

void BossResolutionView::Tick(double now, Vec2 area) {
    const auto age = _playhead.Advance(now);
    if (!age) {
        Clear();
        return;
    }
    const float t = *age;
    const Script& script = ScriptOf(_outcome);
    _root.SetGroupAlpha(Timeline::FadeOut(t, script.Seconds, FadeSeconds));

    const Engine::Sprite sprite =
        t < ExitSeconds ? Timeline::Loop(_lease.Frames(), std::max(0.0F, t), BossFps) : Engine::Sprite{};
    if (_outcome.Cleared) {
        UpdateFallingBoss(sprite, t);
    } else {
        UpdateFleeingBoss(sprite, t, area.X);
    }
    UpdateParticles(t);

    _ribbon.Root().SetActive(t >= script.RibbonAt);
    _ribbon.Place(area, {0, -RibbonSlidePixels * (1 - Ramp(t, script.RibbonAt, RibbonSlideSeconds))});
}

void BossResolutionView::Clear() {
    _playhead.Stop();
    Draw::Hide(_actor);
    _lease = {};
}

bool BossResolutionView::HoldsScene(double now) const {
    return IsActive() && _playhead.Age(now) < ExitSeconds;
}

void BossResolutionView::ShowBoss(const Engine::Sprite& sprite, Vec2 offset, float alpha) {
    const Vec2 feet = Vec2{_outcome.CenterX, StageLayout::GroundY} + offset;
    Draw::Show(_actor, sprite, Draw::Standing(sprite, feet, _footMargin), Engine::Colors::White.WithAlpha(alpha));
}

void BossResolutionView::UpdateFallingBoss(const Engine::Sprite& sprite, float t) {
    constexpr float ShakeSeconds = 0.2F;
    constexpr float FadeAt = 0.18F;
    const bool visible = t < FadeAt || Timeline::Blink(t, 0.06F);
    const Vec2 offset{Timeline::Shake(t, ShakeSeconds, 0.04F, 3), 8 * Ramp(t, ShakeSeconds, 0.55F)};

    Draw::SetMirrored(_actor, false);
    ShowBoss(sprite, offset, visible ? 1 - Ramp(t, FadeAt, 0.48F) : 0);
}

void BossResolutionView::UpdateFleeingBoss(const Engine::Sprite& sprite, float t, float stageWidth) {
    constexpr float TurnAt = 0.14F;
    const bool running = t >= TurnAt;
    const float run = Ramp(t, TurnAt, ExitSeconds - TurnAt);
    const float distance = stageWidth + sprite.Width() - _outcome.CenterX;
    const float bob = running ? 3 * std::abs(std::sin(26 * t)) : 0;

    Draw::SetMirrored(_actor, running);
    ShowBoss(sprite, {run * run * distance, bob}, Timeline::FadeOut(run, 1, 0.28F));
}

void BossResolutionView::UpdateParticles(float t) {
    const Script& script = ScriptOf(_outcome);
    for (int i = 0; i < std::ssize(_particles); ++i) {
        const float age = t - script.ParticlesAt - ParticleStagger * static_cast<float>(i % 3);
        const float alpha = i < script.ParticleCount && age >= 0 ? 1 - age / script.ParticleLife : 0;
        const Vec2 offset = _outcome.Cleared ? SparkAt(i, age) : DustAt(i, age);
        const Engine::Color spark = i % 3 == 0 ? UiFactory::Ink : UiFactory::Gold;
        Draw::ShowSpark(*_particles[i], Vec2{_outcome.CenterX, StageLayout::GroundY} + offset, i % 4 == 0 ? 3 : 2,
                        (_outcome.Cleared ? spark : UiFactory::InkDim).WithAlpha(alpha));
    }
}

} // namespace Noruk::Game
