#pragma once

#include "core/Adventure.h"
#include "stage/actors/HeroActor.h"
#include "stage/actors/MonsterLine.h"
#include "stage/actors/PetActors.h"
#include "stage/defs/StageDefinitions.h"
#include "stage/drops/BoxDropLayer.h"
#include "stage/drops/EggDropLayer.h"
#include "stage/effects/CombatEffects.h"
#include "stage/hud/CombatPopups.h"
#include "stage/hud/SkillBar.h"
#include "stage/hud/StageHud.h"
#include "stage/overlays/BossResolutionView.h"
#include "stage/overlays/RaidPresentationView.h"
#include "stage/overlays/RewardCards.h"
#include "stage/scene/Backdrop.h"
#include "stage/scene/WorldScroll.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Noruk::Game {

/// The battle stage: a side-scrolling strip in which the hero walks up to monsters and strikes them. It reads the
/// model and never changes it. `now` is seconds since the start; every animation is a function of it, so a slow frame
/// rate skips pictures but delays nothing.
///
/// The stage keeps pointers to the skin, the raid and the monsters that it is shown; they, the node, the library and
/// the definitions must outlive it.
class AdventureView {
public:
    AdventureView(Engine::Node& stage, float width, float height, SheetLibrary& sheets,
                  const StageDefinitions& definitions);
    AdventureView(const AdventureView&) = delete;
    AdventureView& operator=(const AdventureView&) = delete;

    // What is on the stage

    void SetWidth(float width);
    void SetHero(const HeroDef& hero);
    /// Null for none. A skin shows only on the hero that it was drawn for.
    void SetWeaponSkin(const WeaponSkin* skin);
    /// The pet beside the hero, from the next frame on; while a pet card still keeps its pet from being seen, from the
    /// frame in which it shows it.
    void SetPet(const PetDef& pet);
    /// Null for none.
    void SetBattlePet(const Core::BattlePetInfo* pet);
    /// Jumps to where the adventure stands: after the start, a catch-up or a change of stage.
    void Reset(const Core::Adventure& adventure);

    // Every frame

    /// `weaponBoxes` is the number of boxes that the player has not opened.
    void Tick(const Core::Adventure& adventure, int weaponBoxes, double now, float deltaTime);
    /// While set, hatch cards stay in their queue.
    void SetRewardOverlayBlocked(bool blocked);
    /// A pet or hatch card is showing or waiting.
    [[nodiscard]] bool IsRevealingReward() const;
    [[nodiscard]] bool IsResolvingBoss() const;
    /// Something moves beyond the figures' idle loops.
    [[nodiscard]] bool IsBusy(double now) const;
    [[nodiscard]] bool IsOnMonster(Engine::Vec2 screen) const;

    // Events

    /// Presents one press; `stacksLost` is what its counterattack really took.
    void Apply(const Core::PressResult& result, const Core::Adventure& adventure, double now, std::int64_t stacksLost);
    /// The boss's time ran out.
    void ShowBossEscaped(const Core::MonsterInfo& boss, const Core::Adventure& adventure, double now);
    void PlayPetReveal(const PetRollResult& result, double now);
    /// `count` of the `total` species have hatched by now.
    void QueueHatchReveal(const Core::HatchResult& result, bool deployed, int count, int total);

    // Texts are shown as they are, on one line, and never read as mark-up.

    /// Stands its time before a skill's name takes its place.
    void ShowNotice(std::string_view text, double now);
    /// Stands whole for `seconds`, before any other notice but a standing one.
    void StandNotice(std::string_view text, double now, float seconds);
    void ShowEggNotice(std::string_view text, double now);
    void ShowChatLine(std::string_view text, double now);

    // Raids. `boss` only says whether there is one (it always looks the same); `bossHp` fills its bar once.

    /// Call it every frame, before `Tick`.
    void SetRaid(const Core::Raid& raid, const Core::MonsterInfo* boss, std::int64_t bossHp, std::string_view jobName);
    void StartRaidPresentation(const Core::Raid& raid, const Core::MonsterInfo* boss, std::int64_t bossHp,
                               std::string_view jobName, double now);
    void ShowRaidJob(std::string_view jobName, int index, int count, double now);
    void FinishRaidPresentation(const Core::Raid& raid, std::span<const Core::JobInfo> jobs, std::int64_t gold,
                                bool newBest, double now);
    /// What is left in the boss's bar, which refills whenever it is emptied.
    [[nodiscard]] std::int64_t RaidHpLeft() const;

private:
    void StartRaid(double now);
    [[nodiscard]] SceneFrame AdvanceWorld(const Core::Adventure& adventure, double now, float deltaTime);
    void LandBlows(double now);
    void TickOverlays(double now);

    [[nodiscard]] StruckMonster Struck(const Core::MonsterInfo& monster, double world);
    void ShowHit(const Core::PressResult& result, const StruckMonster& target, double now);
    void ShowSkill(const Core::PressResult& result, const SkillVisual& visual, const StruckMonster& target, double now);
    void ShowBattlePetHit(std::int64_t damage, const StruckMonster& target, double now);
    void DropLoot(const Core::PressResult& result, const StruckMonster& target, double start);
    void ShowBossResolution(const Core::MonsterInfo& boss, bool cleared, const Core::Adventure& adventure,
                            double start);

    const StageDefinitions& _definitions;
    Engine::Vec2 _size;
    StageLayers _layers;
    MonsterSheets _monsterSheets;
    WorldScroll _scroll;
    RaidFight _raid;
    bool _rewardOverlayBlocked = false;
    std::optional<PetDef> _nextPet; ///< Until it may be seen beside the hero.

    // Members that share a layer are drawn in this order.
    Backdrop _backdrop;
    MonsterLine _monsters;
    BoxDropLayer _boxes;
    PetActors _pets;
    HeroActor _hero;
    CombatEffects _effects;
    SkillBar _skillBar;
    StageHud _hud;
    CombatPopups _popups;
    EggDropLayer _eggs;
    BossResolutionView _bossResolution;
    RaidPresentationView _raidPresentation;
    RewardCards _rewards;
};

} // namespace Noruk::Game
