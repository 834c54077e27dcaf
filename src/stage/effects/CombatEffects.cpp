#include "stage/effects/CombatEffects.h"

#include "stage/defs/StageDefinitions.h"

namespace Noruk::Game {
namespace {

constexpr float HitJitter = 4;
constexpr float EliteScale = 1.35F;

constexpr float SparkSecondsPerFrame = 0.04F;
constexpr float BattlePetSize = 48;
/// A battle pet's spark is up by its damage number, clear of the hero's own hit.
constexpr float SparkBottom = 68;
constexpr float SparkHeight = 24;

} // namespace

CombatEffects::CombatEffects(const StageLayers& layers, float stageHeight, const EffectSheets& sheets)
    : _sheets(sheets),
      _stageHeight(stageHeight),
      _layer(layers.BackFx, layers.FrontFx),
      _battlePetHit(FxCue::Hit(StageDefinitions::HitSpark, sheets.FrameCount(StageDefinitions::HitSpark),
                               SparkSecondsPerFrame)) {}

void CombatEffects::PlayHit(const HeroActor& hero, const StruckMonster& target, double now) {
    if (hero.SwingStature().FrameSize <= 0) {
        return;
    }
    const FxCue& cue = HitCueOf(hero.Def());
    EffectLayer::Effect effect{.Cue = &cue,
                               .Frames = _sheets.Get(cue.SheetId),
                               .Start = now,
                               .End = now + cue.Cycle(),
                               .Context = Context(hero.SwingStature(), target)};
    effect.Context.EnemyWorld += _random.Jitter(HitJitter);
    effect.Context.EnemyBottom += _random.Jitter(HitJitter);
    if (const WeaponSkin* skin = hero.ActiveSkin(); skin && !cue.MaskSheetId.empty()) {
        effect.Masks = _sheets.Get(cue.MaskSheetId);
        effect.Context.Tint = skin->Accent;
    }
    _layer.Play(std::move(effect));
}

void CombatEffects::PlayBattlePetHit(int petFootMargin, const StruckMonster& target, double now) {
    FxContext context = Context({BattlePetSize, petFootMargin}, target);
    context.EnemyBottom = SparkBottom;
    context.EnemyHeight = SparkHeight;
    _layer.Play({.Cue = &_battlePetHit,
                 .Frames = _sheets.Get(_battlePetHit.SheetId),
                 .Start = now,
                 .End = now + _battlePetHit.Cycle(),
                 .Context = context});
}

void CombatEffects::PlaySkill(const SkillVisual& visual, Core::SkillElement element, const HeroActor& hero,
                              const StruckMonster& target, double now) {
    const bool hasElement = element != Core::SkillElement::None;
    const WeaponSkin* skin = hero.ActiveSkin();
    const bool tinted = hasElement || skin;

    FxContext context = Context(hero.CastStature(), target);
    if (tinted) {
        context.Tint = hasElement ? UiFactory::ElementColor(element) : skin->Accent;
    }
    for (const FxCue& cue : visual.Cues) {
        if (cue.RequireElement && !hasElement) {
            continue;
        }
        const SkillVisual::Window window = visual.CueWindow(cue);
        _layer.Play({.Cue = &cue,
                     .Frames = _sheets.Get(cue.SheetId),
                     .Masks = tinted && !cue.MaskSheetId.empty() ? _sheets.Get(cue.MaskSheetId) : Sheet{},
                     .Start = now + window.Start,
                     .End = now + window.End,
                     .Context = context});
    }
}

FxContext CombatEffects::Context(Stature attacker, const StruckMonster& target) const {
    return {.HeroLeft = StageLayout::HeroX - attacker.FrameSize / 2,
            .HeroTop = StageLayout::GroundY - static_cast<float>(attacker.FootMargin) + attacker.FrameSize,
            .HeroSize = attacker.FrameSize,
            .EnemyWorld = target.World,
            .EnemyBottom = target.Bottom(),
            .EnemyHeight = target.Size.FrameSize,
            .EnemyScale = target.IsElite ? EliteScale : 1,
            .StageTop = _stageHeight};
}

const FxCue& CombatEffects::HitCueOf(const HeroDef& hero) {
    const auto [entry, isNew] = _heroHits.try_emplace(hero.Id);
    FxCue& cue = entry->second;
    if (isNew) {
        cue = FxCue::Hit(hero.HitFx, _sheets.FrameCount(hero.HitFx), hero.HitFxSeconds);
        if (const std::string mask = hero.HitFx + "_mask"; _sheets.Contains(mask)) {
            cue.MaskSheetId = mask;
        }
    }
    return cue;
}

} // namespace Noruk::Game
