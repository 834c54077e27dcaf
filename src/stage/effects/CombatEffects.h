#pragma once

#include "core/SkillInfo.h"
#include "stage/actors/HeroActor.h"
#include "stage/effects/EffectLayer.h"
#include "stage/effects/StruckMonster.h"
#include "stage/kit/DecorRandom.h"
#include "stage/scene/StageLayers.h"
#include "ui/EffectSheets.h"

namespace Noruk::Game {

/// Chooses the cues, strips and tint of each blow and hands them to the effect layer. An element colours a skill's
/// masks; without one the weapon skin does, and without a skin there are no masks.
class CombatEffects {
public:
    CombatEffects(const StageLayers& layers, float stageHeight, const EffectSheets& sheets);

    void PlayHit(const HeroActor& hero, const StruckMonster& target, double now);
    void PlayBattlePetHit(int petFootMargin, const StruckMonster& target, double now);
    /// The hero has just begun the visual's motion.
    void PlaySkill(const SkillVisual& visual, Core::SkillElement element, const HeroActor& hero,
                   const StruckMonster& target, double now);

    void Tick(const SceneFrame& frame) { _layer.Tick(frame); }
    [[nodiscard]] bool IsActive() const { return _layer.IsActive(); }

private:
    [[nodiscard]] FxContext Context(Stature attacker, const StruckMonster& target) const;
    [[nodiscard]] const FxCue& HitCueOf(const HeroDef& hero);

    const EffectSheets& _sheets;
    float _stageHeight;
    EffectLayer _layer;
    DecorRandom _random;
    FxCue _battlePetHit;
    /// By hero id, and never dropped: a hit may still be playing when the hero changes.
    Core::IdMap<FxCue> _heroHits;
};

} // namespace Noruk::Game
