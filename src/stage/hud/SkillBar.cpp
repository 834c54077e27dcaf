#include "stage/hud/SkillBar.h"

#include "stage/hud/SkillColor.h"

#include <algorithm>

namespace Noruk::Game {
namespace {

constexpr float Width = 32;
constexpr float OverHeroHead = StageLayout::GroundY + 59 + 3;
constexpr float TopGap = 2;
constexpr float FullSeconds = 0.2F;
constexpr double FillPerSecond = 4;

double Readiness(const Core::Adventure& adventure, const Core::SkillInfo& skill) {
    const double cooldown = adventure.SkillCooldownPresses(skill);
    return cooldown > 0 ? 1 - Easing::Clamp01(adventure.SkillCooldownLeft() / cooldown) : 1;
}

} // namespace

SkillBar::SkillBar(Engine::Node& layer) : _bar("SkillBar", layer, Width) {}

void SkillBar::Tick(const Core::Adventure& adventure, const SceneFrame& frame, float deltaTime) {
    const Core::SkillInfo* skill = adventure.Skill();
    if (!skill) {
        _shown = _target = 0;
        _bar.Hide();
        return;
    }
    _target = Readiness(adventure, *skill);
    const double step = FillPerSecond * std::max(0.0F, deltaTime);
    _shown = Timeline::Age(frame.Now, _usedAt) < FullSeconds ? 1 : std::clamp(_target, _shown - step, _shown + step);

    const float highest = frame.Size.Y - StageLayout::HudHeight - TopGap - InkBar::Height;
    _bar.ShowAt({StageLayout::HeroX - Width / 2, std::min(OverHeroHead, highest)});
    _bar.Fill(_shown, SkillColor(*skill));
}

} // namespace Noruk::Game
