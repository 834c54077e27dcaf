#include "stage/AdventureView.h"

#include "core/L.h"
#include "stage/hud/SkillColor.h"
#include "ui/RaidBossAppearance.h"

#include <utility>

namespace Noruk::Game {

AdventureView::AdventureView(Engine::Node& stage, float width, float height, SheetLibrary& sheets,
                             const StageDefinitions& definitions)
    : _definitions(definitions),
      _size{width, height},
      _layers(stage),
      _monsterSheets(sheets),
      _backdrop(_layers.Backdrop, sheets),
      _monsters(_layers, _monsterSheets, definitions, _raid),
      _boxes(_layers.BoxDrops, sheets),
      _pets(_layers.Party, sheets),
      _hero(_layers.Party, sheets),
      _effects(_layers, height, definitions.Effects),
      _skillBar(_layers.Bars),
      _hud(_layers.Hud, sheets, _raid),
      _popups(_layers.Popups),
      _eggs(_layers.EggDrops, sheets),
      _bossResolution(_layers.Overlays, _monsterSheets),
      _raidPresentation(_layers.Overlays, _monsterSheets, _raid),
      _rewards(_layers.Overlays, sheets) {
    SetWidth(width);
}

void AdventureView::SetWidth(float width) {
    _size.X = width;
    UiFactory::Place(_layers.Root, 0, 0, _size.X, _size.Y);
}

void AdventureView::SetHero(const HeroDef& hero) {
    _hero.SetHero(hero);
}

void AdventureView::SetWeaponSkin(const WeaponSkin* skin) {
    _hero.SetSkin(skin);
}

void AdventureView::SetPet(const PetDef& pet) {
    _nextPet = pet;
}

void AdventureView::SetBattlePet(const Core::BattlePetInfo* pet) {
    _pets.SetBattlePet(pet);
}

void AdventureView::Reset(const Core::Adventure& adventure) {
    _bossResolution.Clear();
    _raidPresentation.Clear();
    _scroll.JumpTo(adventure.State().TotalSteps);
    _backdrop.Reset(_scroll.World());
    _monsters.Reset();
}

// Every frame

void AdventureView::Tick(const Core::Adventure& adventure, int weaponBoxes, double now, float deltaTime) {
    if (_raidPresentation.NeedsStart()) {
        StartRaid(now);
    }
    _raidPresentation.Follow(now);

    const SceneFrame frame = AdvanceWorld(adventure, now, deltaTime);
    _monsters.Follow(adventure);
    LandBlows(now);

    _backdrop.Tick(frame);
    _monsters.Tick(adventure, frame, {_raidPresentation.EntryOffset(now), _raidPresentation.RefillFlash(now)});
    if (_nextPet && !_rewards.HidesDrawnPet(now)) {
        _pets.SetCompanion(*std::exchange(_nextPet, std::nullopt));
    }
    _pets.Tick(frame);
    _hero.Tick(frame, _raidPresentation.HeroOffset(now));
    _boxes.Tick(frame, _hud.BoxIconCenter(frame));
    _eggs.Tick(frame);
    _effects.Tick(frame);

    _hud.Tick(adventure, weaponBoxes - _boxes.InFlight(), frame);
    _skillBar.Tick(adventure, frame, deltaTime);
    _popups.Tick(now);
    TickOverlays(now);
}

SceneFrame AdventureView::AdvanceWorld(const Core::Adventure& adventure, double now, float deltaTime) {
    const bool held = _bossResolution.HoldsScene(now) || _raidPresentation.HoldsScene(now);
    if (held || _monsters.Ghost().AwaitsDeath(now)) {
        _scroll.Pause();
    } else {
        _scroll.Advance(adventure.State().TotalSteps, deltaTime, _hero.Def().WalkFps);
    }
    return {.Now = now,
            .World = _scroll.World(),
            .Size = _size,
            .Held = held,
            .Walking = _scroll.IsMoving(),
            .WalkPhase = _scroll.WalkPhase()};
}

void AdventureView::LandBlows(double now) {
    if (_popups.LandHits(now)) {
        _monsters.Flinch(now);
    }
    if (const std::int64_t loss = _monsters.Strike().TakeLandedLoss(now); loss > 0) {
        _popups.ShowLoss(loss, now);
    }
}

void AdventureView::TickOverlays(double now) {
    const Engine::Vec2 area{_size.X, _size.Y - StageLayout::HudHeight};
    _bossResolution.Tick(now, area);
    _raidPresentation.Tick(now, area);
    _rewards.Tick(now, area, !_rewardOverlayBlocked && !_bossResolution.IsActive() && !_raidPresentation.IsActive());
}

void AdventureView::SetRewardOverlayBlocked(bool blocked) {
    _rewardOverlayBlocked = blocked;
}

bool AdventureView::IsRevealingReward() const {
    return _rewards.IsRevealing();
}

bool AdventureView::IsResolvingBoss() const {
    return _bossResolution.IsActive();
}

bool AdventureView::IsBusy(double now) const {
    return _scroll.IsMoving() || _hero.IsBusy(now) || _pets.IsStriking(now) || _monsters.IsBusy(now) ||
           _effects.IsActive() || _popups.IsBusy() || _hud.IsBusy() || _skillBar.IsMoving() || _boxes.IsActive() ||
           _eggs.IsActive() || IsRevealingReward() || IsResolvingBoss() || _raidPresentation.IsBusy();
}

bool AdventureView::IsOnMonster(Engine::Vec2 screen) const {
    return _monsters.IsOnMonster(screen);
}

// Presses

void AdventureView::Apply(const Core::PressResult& result, const Core::Adventure& adventure, double now,
                          std::int64_t stacksLost) {
    if (result.Kind == Core::PressResultKind::Walk) {
        return;
    }
    const double world = WorldScroll::WorldAt(adventure.State().TotalSteps);
    const SkillVisual* visual = result.Skill ? _definitions.FindSkill(result.Skill->Id) : nullptr;
    // The model is done at once, but what the blow brings about waits until it is seen to land.
    const double landsAt = visual ? now + visual->LastImpact() : now;

    if (result.Kind == Core::PressResultKind::Kill && !result.StageCleared) {
        _monsters.Ghost().ShowDeath(*result.Target, world, landsAt);
    }
    const StruckMonster target = Struck(*result.Target, world);
    if (visual) {
        ShowSkill(result, *visual, target, now);
    } else {
        ShowHit(result, target, now);
    }
    if (result.Skill) {
        _skillBar.Flash(now);
        if (result.SkillProc) {
            _hud.ShowNotice(L::T("격! ") + result.Skill->Name, UiFactory::Red, now, NoticeKind::SkillName);
        }
    }
    if (result.PetDamage > 0) {
        ShowBattlePetHit(result.PetDamage, target, now);
    }
    if (result.StacksLost > 0) {
        _monsters.Strike().Queue(adventure.State().MonsterNumber, stacksLost, now);
    }
    if (result.StageCleared || result.BossEscaped) {
        ShowBossResolution(*result.Target, result.StageCleared, adventure, landsAt);
    }
    DropLoot(result, target, landsAt);
}

StruckMonster AdventureView::Struck(const Core::MonsterInfo& monster, double world) {
    const Core::MonsterInfo& look = _raid.IsOn() ? RaidBossAppearance::Boss() : monster;
    return {.World = world,
            .Size = {_monsterSheets.Idle(look).Frames()[0].Height(), look.FootMargin},
            .IsElite = look.IsElite};
}

void AdventureView::ShowHit(const Core::PressResult& result, const StruckMonster& target, double now) {
    _hero.Swing(now);
    _monsters.Flinch(now);
    _effects.PlayHit(_hero, target, now);
    _popups.ShowHit(result, now);
}

void AdventureView::ShowSkill(const Core::PressResult& result, const SkillVisual& visual, const StruckMonster& target,
                              double now) {
    _hero.Cast(visual, now);
    _effects.PlaySkill(visual, result.Skill->Element, _hero, target, now);
    _popups.ScheduleHits(result, visual, now);
    _hud.ShowNotice(result.Skill->Name, SkillColor(*result.Skill), now, NoticeKind::SkillName);
}

void AdventureView::ShowBattlePetHit(std::int64_t damage, const StruckMonster& target, double now) {
    _pets.Strike(now);
    _popups.ShowPetDamage(damage, now);
    if (_pets.HasBattlePet()) {
        _effects.PlayBattlePetHit(_pets.BattlePetFootMargin(), target, now);
    }
}

void AdventureView::DropLoot(const Core::PressResult& result, const StruckMonster& target, double start) {
    const LootDrop drop{.World = target.World, .Height = target.MiddleY(), .Start = start};
    if (result.EggDropped) {
        // An egg still leaps from where a monster's middle would be when its picture is missing.
        constexpr float EggHalfHeightWithoutPicture = 24;
        LootDrop egg = drop;
        if (target.Size.FrameSize <= 0) {
            egg.Height += EggHalfHeightWithoutPicture;
        }
        _eggs.Drop(egg);
    }
    if (result.BoxDropped) {
        _boxes.Drop(drop);
    }
}

void AdventureView::ShowBossEscaped(const Core::MonsterInfo& boss, const Core::Adventure& adventure, double now) {
    ShowBossResolution(boss, false, adventure, now);
}

void AdventureView::ShowBossResolution(const Core::MonsterInfo& boss, bool cleared, const Core::Adventure& adventure,
                                       double start) {
    const Core::AdventureState& state = adventure.State();
    const float centerX = SceneFrame{.World = _scroll.World()}.ScreenX(WorldScroll::WorldAt(state.TotalSteps));
    _hud.HideNotice();
    // A clear has already moved the model on to the next stage.
    _bossResolution.Play(boss, {.Cleared = cleared, .Stage = state.Stage - (cleared ? 1 : 0), .CenterX = centerX},
                         start);
}

// Rewards and texts

void AdventureView::PlayPetReveal(const PetRollResult& result, double now) {
    _rewards.PlayPet(result, now);
}

void AdventureView::QueueHatchReveal(const Core::HatchResult& result, bool deployed, int count, int total) {
    _rewards.QueueHatch({result, deployed, count, total});
}

void AdventureView::ShowNotice(std::string_view text, double now) {
    _hud.ShowNotice(text, UiFactory::Gold, now, NoticeKind::Message);
}

void AdventureView::StandNotice(std::string_view text, double now, float seconds) {
    _hud.ShowNotice(text, UiFactory::Gold, now, NoticeKind::Standing, seconds);
}

void AdventureView::ShowEggNotice(std::string_view text, double now) {
    _hud.ShowEggNotice(text, now);
}

void AdventureView::ShowChatLine(std::string_view text, double now) {
    _hud.ShowChatLine(text, now);
}

// Raids

void AdventureView::SetRaid(const Core::Raid& raid, const Core::MonsterInfo* boss, std::int64_t bossHp,
                            std::string_view jobName) {
    _raid.Raid = &raid;
    _raid.HasBoss = boss != nullptr;
    _raid.BossHp = bossHp;
    _raid.JobName = jobName;
}

void AdventureView::StartRaidPresentation(const Core::Raid& raid, const Core::MonsterInfo* boss, std::int64_t bossHp,
                                          std::string_view jobName, double now) {
    SetRaid(raid, boss, bossHp, jobName);
    StartRaid(now);
}

void AdventureView::StartRaid(double now) {
    _bossResolution.Clear();
    _popups.DropScheduledHits();
    _monsters.Strike().Cancel();
    _raidPresentation.PlayStart(now);
}

void AdventureView::ShowRaidJob(std::string_view jobName, int index, int count, double now) {
    _raidPresentation.PlayJob(jobName, index, count, now);
}

void AdventureView::FinishRaidPresentation(const Core::Raid& raid, std::span<const Core::JobInfo> jobs,
                                           std::int64_t gold, bool newBest, double now) {
    _raidPresentation.PlayResult(raid, jobs, gold, newBest, now);
}

std::int64_t AdventureView::RaidHpLeft() const {
    return _raid.HpLeft();
}

} // namespace Noruk::Game
