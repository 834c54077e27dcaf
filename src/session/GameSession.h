#pragma once

#include "core/Adventure.h"
#include "core/MailReward.h"
#include "session/Armory.h"
#include "session/BoxResult.h"
#include "session/CatchUpSummary.h"
#include "session/Companions.h"
#include "session/DailyRaid.h"
#include "session/Hatchery.h"
#include "session/MailGrant.h"

#include <memory>
#include <span>
#include <variant>

namespace Noruk::Game {

/// One press, with what followed from it outside the fight.
struct PressOutcome {
    Core::PressResult Result;
    std::int64_t GoldLost = 0; ///< What a counterattack really took.
    bool MasteryLeveled = false;
    std::optional<Core::HatchResult> Hatched;
};

struct OpenedBoxes {
    std::vector<BoxResult> Results; ///< In the order drawn.
    bool Equipped = false;          ///< One of them replaced the weapon in hand.
};

struct FusedWeapon {
    Core::FusionResult Result;
    bool Equipped = false;
};

/// A ticket gives a companion pet, or an egg of a battle-pet species.
using TicketPrize = std::variant<PetRollResult, const Core::BattlePetInfo*>;

/// One player's game: the model, built from the tables and the save, and every way of changing it. Views read through
/// the const side; whatever it hands out by reference or pointer stays at its address for the session's whole life.
/// A command refuses by its result and then changes nothing.
class GameSession {
public:
    /// More boxes than this are left for the next opening, so that an absurd hoard cannot freeze the game.
    static constexpr int MostBoxesAtOnce = 10'000;

    /// Throws for a bad table. A start weapon is equipped even when it is not owned. Without a random source, one is
    /// seeded from the clock.
    GameSession(WidgetSaveData save, const TableLoader& loadTable, std::vector<PetDef> pets,
                std::string_view startWeaponId = {}, std::unique_ptr<Core::RandomSource> random = nullptr);

    // Presses and time

    /// One gold for each press, whatever the presses then do.
    void AddPressGold(std::int64_t presses);
    PressOutcome Press(bool clicked);
    /// Live time, with the presses made in it. Returns the boss whose time ran out, or null.
    const Core::MonsterInfo* Tick(double seconds, std::int64_t presses);
    /// Plays the idle presses of time away. Aborts a raid first.
    CatchUpSummary CatchUp(double seconds);
    /// False during a raid, and when the hero is already at the nearest selectable stage.
    bool SelectStage(int stage);
    void SetAutoBoss(bool autoBoss);

    // The raid

    bool StartRaid(int day);
    RaidStep TickRaid(double seconds);
    /// Ends a running raid without pay or record.
    void AbortRaid();

    // Spending

    bool UpgradeIdle() { return Upgrade(Idle(), _save.idleLevel); }
    bool UpgradeDrop() { return Upgrade(Drop(), _save.dropLevel); }
    bool UpgradeAttack() { return Upgrade(Attack(), _save.attackLevel); }
    bool UpgradeCrit() { return Upgrade(Crit(), _save.critLevel); }
    bool UpgradeMove() { return Upgrade(Move(), _save.moveLevel); }
    bool BuyWeaponBox();
    bool PayGold(std::int64_t cost);
    void RefundGold(std::int64_t cost);

    // Weapons; each argument is an entry of the session's own lists

    /// The job follows the weapon. Ownership is the caller's to check.
    void EquipWeapon(const Core::WeaponInfo& weapon);
    bool SwitchJob(const Core::JobInfo& job);
    OpenedBoxes OpenBoxes(int count);
    std::optional<FusedWeapon> Fuse(const Core::JobInfo& job, Core::WeaponGrade grade);
    std::optional<Core::EnhanceResult> EnhanceWeapon(const Core::WeaponInfo& weapon);

    // Pets

    std::optional<PetRollResult> TryRollPet();
    std::optional<TicketPrize> TryRollPetTicket();
    bool ChangePet(int index);
    bool DeployBattlePet(int index);

    // Gifts

    MailGrant GrantRewards(std::span<const Core::MailReward> rewards);
    /// Of a weapon or an egg's species; empty for anything else.
    [[nodiscard]] std::string RewardName(const Core::MailReward& reward) const;
    void GrantEgg(const Core::BattlePetInfo& pet, int count = 1);
    /// Hatches the species if need be, and deploys it; false for an unknown id.
    bool GrantBattlePet(std::string_view id);
    /// Makes the weapon owned, and adds one spare of it.
    void GrantSpare(const Core::WeaponInfo& weapon);

    // Saving

    /// Copies the model into the record. The record's gold, levels, boxes and tickets are always current.
    void CaptureSave();
    [[nodiscard]] const WidgetSaveData& Save() const { return _save; }
    [[nodiscard]] WidgetSaveData& Save() { return _save; }
    /// Whether something changed since the driver last cleared it.
    [[nodiscard]] bool Dirty() const { return _dirty; }
    void SetDirty(bool dirty) { _dirty = dirty; }

    // The model

    [[nodiscard]] const Core::Adventure& Adventure() const { return _adventure; }
    [[nodiscard]] const std::vector<Core::JobInfo>& Jobs() const { return _jobs; }
    /// The current job's; empty for a job that the table lacks.
    [[nodiscard]] std::string_view JobName() const;
    [[nodiscard]] const Core::SkillBook& Skills() const { return _skills; }

    [[nodiscard]] const Core::WeaponInfo& Weapon() const { return _armory.Held(); }
    [[nodiscard]] const Core::WeaponBook& Weapons() const { return _armory.Weapons; }
    [[nodiscard]] const Core::WeaponGacha& Gacha() const { return _armory.Gacha; }
    [[nodiscard]] const Core::WeaponCodex& Codex() const { return _armory.Codex; }
    [[nodiscard]] const Core::WeaponMastery& Mastery() const { return _armory.Mastery; }
    [[nodiscard]] const Core::WeaponEnhance& Enhance() const { return _armory.Enhance; }
    [[nodiscard]] int MasteryLevels() const { return _armory.MasteryLevels(); }
    [[nodiscard]] double MasteryShare() const { return _balance.MasteryCodexShare; }

    [[nodiscard]] const std::vector<PetDef>& Pets() const { return _companions.Pets(); }
    [[nodiscard]] const PetDef& Pet() const { return _companions.Current(); }
    [[nodiscard]] int PetIndex() const { return _companions.Index(); }
    [[nodiscard]] const Core::PetBook& PetBook() const { return _companions.Book(); }
    [[nodiscard]] const Core::PetGacha& PetGacha() const { return _companions.Gacha(); }
    [[nodiscard]] double PetCodexShare() const { return _balance.PetCodexShare; }
    [[nodiscard]] int PetTickets() const { return _save.petTickets; }
    [[nodiscard]] double PetTicketEggChance() const { return _balance.PetTicketBattlePetChance; }

    [[nodiscard]] const Core::BattlePetBook& BattlePets() const { return _hatchery.Book; }
    /// The deployed one: null, and -1, for none.
    [[nodiscard]] const Core::BattlePetInfo* BattlePet() const { return _hatchery.Deployed(); }
    [[nodiscard]] int BattlePetIndex() const { return BattlePet() ? BattlePets().IndexOf(BattlePet()->Id) : -1; }

    [[nodiscard]] const Core::IdleUpgrade& Idle() const { return _balance.IdleUpgrade; }
    [[nodiscard]] const Core::DropUpgrade& Drop() const { return _balance.DropUpgrade; }
    [[nodiscard]] const Core::AttackUpgrade& Attack() const { return _balance.AttackUpgrade; }
    [[nodiscard]] const Core::CritUpgrade& Crit() const { return _balance.CritUpgrade; }
    [[nodiscard]] const Core::MoveUpgrade& Move() const { return _balance.MoveUpgrade; }
    [[nodiscard]] const Core::WeaponBoxShop& BoxShop() const { return _balance.WeaponBoxShop; }
    [[nodiscard]] double BoxDropChance() const { return _balance.WeaponBoxDropChance; }
    [[nodiscard]] double BoxEliteDropChance() const { return _balance.WeaponBoxEliteDropChance; }
    [[nodiscard]] double IdleStacksPerSecond() const;
    [[nodiscard]] double OfflineMaxSeconds() const;

    [[nodiscard]] const Core::Raid& Raid() const { return _raid.Run(); }
    [[nodiscard]] const Core::RaidLedger& RaidLedger() const { return _raid.Ledger(); }
    [[nodiscard]] const Core::RaidRankRewards& RaidRankRewards() const { return _balance.RaidRankRewards; }
    /// Of the current raid, or the last; null before the first.
    [[nodiscard]] const Core::MonsterInfo* RaidBoss() const { return _raid.CurrentTerms().Boss; }
    [[nodiscard]] const Core::MonsterInfo& RaidBossFor(int day) const;
    /// What a raid begun now would face: a boss of the stage after the best one.
    [[nodiscard]] std::int64_t RaidBossHp() const;
    [[nodiscard]] std::int64_t RaidBossHpNow() const {
        return Raid().Active() ? _raid.CurrentTerms().BossHp : RaidBossHp();
    }
    [[nodiscard]] std::int64_t RaidGoldPreview() const { return Raid().Active() ? _raid.Gold() : 0; }

    /// The sum of the companions', the mastery's and the battle pets' effects; then the first two alone.
    [[nodiscard]] const Core::EffectTotals& BonusTotals() const { return _bonus; }
    [[nodiscard]] const Core::EffectTotals& PetTotals() const { return _petBonus; }
    [[nodiscard]] const Core::EffectTotals& MasteryTotals() const { return _masteryBonus; }

private:
    /// Works out every bonus anew and marks the session dirty; for after any change that may feed one.
    void ApplyBonuses();
    bool Upgrade(const Core::UpgradeTrack& track, int& level);
    /// Equips the weapon unless it is the one in hand.
    bool EquipIfOther(const Core::WeaponInfo& weapon);
    bool SwitchTo(std::string_view jobId);
    /// False for a reward that this version does not know. A new weapon may become `bestWeapon`.
    bool Grant(const Core::MailReward& reward, MailGrant& grant, const Core::WeaponInfo*& bestWeapon);

    WidgetSaveData _save;
    std::unique_ptr<Core::RandomSource> _random;
    /// The fight rolls apart from the draws, so that pressing does not change what the next box holds.
    Core::SeededRandom _fightRandom;

    const Core::AdventureBalance _balance;
    const std::string _monsterNames;
    const Core::MonsterRoster _roster;
    const std::vector<Core::JobInfo> _jobs;
    const Core::SkillBook _skills;

    Core::Adventure _adventure;
    DailyRaid _raid;
    Armory _armory;
    Companions _companions;
    Hatchery _hatchery;

    Core::EffectTotals _petBonus;
    Core::EffectTotals _masteryBonus;
    Core::EffectTotals _bonus;
    double _pressRate = 0;
    bool _dirty = false;
};

} // namespace Noruk::Game
