#include "session/GameSession.h"

#include "base/Math.h"
#include "core/OfflineProgress.h"
#include "core/PetBonus.h"
#include "core/UpgradeCost.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace Noruk::Game {

using Base::AddTo;
using Core::WeaponInfo;

namespace {

constexpr int MostOfAnything = std::numeric_limits<int>::max();

std::unique_ptr<Core::RandomSource> ClockSeededRandom() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return std::make_unique<Core::SeededRandom>(static_cast<std::uint64_t>(ticks));
}

} // namespace

GameSession::GameSession(WidgetSaveData save, const TableLoader& loadTable, std::vector<PetDef> pets,
                         std::string_view startWeaponId, std::unique_ptr<Core::RandomSource> random)
    : _save(std::move(save)),
      _random(random ? std::move(random) : ClockSeededRandom()),
      _fightRandom(static_cast<std::uint64_t>(_random->NextInt(MostOfAnything))),
      _balance(Core::AdventureBalance::Parse(loadTable("Balance"))),
      _monsterNames(loadTable("MonsterNames")),
      _roster(Core::MonsterRoster::Parse(loadTable("Monsters"), _monsterNames)),
      _jobs(Core::JobInfo::Parse(loadTable("Jobs"))),
      _skills(Core::SkillBook::Parse(loadTable("Skills"))),
      _adventure(_balance, _roster, _save.ToAdventureState(), _fightRandom, _jobs),
      _raid(_balance, Core::JobInfo::Ids(_jobs), _save),
      _armory(_balance, loadTable, _save),
      _companions(_balance, loadTable, std::move(pets), _save),
      _hatchery(_balance, loadTable, _monsterNames, _save) {
    for (int* count : {&_save.petTickets, &_save.dropLevel, &_save.attackLevel, &_save.critLevel, &_save.moveLevel}) {
        *count = std::max(0, *count);
    }
    const WeaponInfo* startWeapon = Weapons().Find(startWeaponId);
    EquipWeapon(startWeapon ? *startWeapon : _armory.SavedWeapon(_save));
    _dirty = false;
}

void GameSession::AddPressGold(std::int64_t presses) {
    if (presses > 0) {
        AddTo(_save.totalStacks, presses);
        _dirty = true;
    }
}

PressOutcome GameSession::Press(bool clicked) {
    PressOutcome outcome{.Result =
                             Raid().Active() ? _adventure.RaidStrike(*RaidBoss(), clicked) : _adventure.Press(clicked)};
    const Core::PressResult& result = outcome.Result;
    _raid.Record(Base::SaturatingAdd(result.Damage, result.PetDamage));

    if (const auto* species = result.EggDropped ? BattlePets().Find(result.Target->Species()) : nullptr) {
        GrantEgg(*species);
    }
    outcome.Hatched = _hatchery.Incubate();
    outcome.MasteryLeveled = result.ExpGained > 0 && _armory.Practise(result.ExpGained);
    if (outcome.Hatched || outcome.MasteryLeveled) {
        ApplyBonuses();
    }

    AddTo(_save.weaponBoxes, result.BoxDropped ? 1 : 0);
    AddTo(_save.killGold, std::max<std::int64_t>(0, result.GoldGained));
    outcome.GoldLost = std::max<std::int64_t>(0, std::min<std::int64_t>(result.StacksLost, _save.AvailableStacks()));
    AddTo(_save.lostStacks, outcome.GoldLost);

    _dirty = _dirty || result.BoxDropped || result.GoldGained > 0 || result.ExpGained > 0 || outcome.GoldLost > 0;
    return outcome;
}

const Core::MonsterInfo* GameSession::Tick(double seconds, std::int64_t presses) {
    constexpr double SmoothingSeconds = 30;
    if (seconds <= 0) {
        return nullptr;
    }
    _pressRate += std::min(1.0, seconds / SmoothingSeconds) * (static_cast<double>(presses) / seconds - _pressRate);
    _adventure.Modifiers().PressesPerSecond = std::max(IdleStacksPerSecond(), _pressRate);
    return Raid().Active() ? nullptr : _adventure.Tick(seconds);
}

CatchUpSummary GameSession::CatchUp(double seconds) {
    constexpr double SlowestPace = 0.000001;
    AbortRaid();
    const std::int64_t stacks = Core::OfflineProgress::Stacks(seconds, IdleStacksPerSecond(), _balance.OfflineMaxHours);
    if (stacks <= 0) {
        return {};
    }

    const Core::AdventureState& state = _adventure.State();
    const WidgetSaveData before = _save;
    const std::int64_t killsBefore = state.Kills;
    CatchUpSummary summary{.Gold = stacks, .StageBefore = state.Stage};

    AddPressGold(stacks);
    const double secondsPerPress = 1 / std::max(SlowestPace, IdleStacksPerSecond());
    for (std::int64_t i = 0; i < stacks; ++i) {
        const PressOutcome outcome = Press(false);
        _adventure.Tick(secondsPerPress);
        summary.Eggs += outcome.Result.EggDropped ? 1 : 0;
        summary.Hatched += outcome.Hatched ? 1 : 0;
    }

    summary.KillGold = Base::SaturatingSubtract(_save.killGold, before.killGold);
    summary.GoldLost = Base::SaturatingSubtract(_save.lostStacks, before.lostStacks);
    summary.Boxes = Base::SaturatingSubtract(_save.weaponBoxes, before.weaponBoxes);
    summary.Kills = Base::SaturatingSubtract(state.Kills, killsBefore);
    summary.StageAfter = state.Stage;
    return summary;
}

bool GameSession::SelectStage(int stage) {
    const bool moved = !Raid().Active() && _adventure.SelectStage(stage);
    _dirty = _dirty || moved;
    return moved;
}

void GameSession::SetAutoBoss(bool autoBoss) {
    _adventure.SetAutoBoss(autoBoss);
    _dirty = true;
}

bool GameSession::StartRaid(int day) {
    if (!_raid.Start(day, {.Boss = &RaidBossFor(day), .BossHp = RaidBossHp(), .ReturnJob = _adventure.State().Job()})) {
        return false;
    }
    _dirty = true;
    SwitchTo(Raid().CurrentJob());
    return true;
}

RaidStep GameSession::TickRaid(double seconds) {
    const RaidStep step = _raid.Tick(seconds);
    if (step.Tick == Core::RaidTick::JobChanged) {
        SwitchTo(Raid().CurrentJob());
    } else if (step.Tick == Core::RaidTick::Finished) {
        AddTo(_save.killGold, std::max<std::int64_t>(0, step.Gold));
        _dirty = true;
        SwitchTo(_raid.CurrentTerms().ReturnJob);
    }
    return step;
}

void GameSession::AbortRaid() {
    if (Raid().Active()) {
        _raid.Abort();
        SwitchTo(_raid.CurrentTerms().ReturnJob);
    }
}

bool GameSession::Upgrade(const Core::UpgradeTrack& track, int& level) {
    const bool bought = track.TryUpgrade(level, _save.AvailableStacks(), _save.spentStacks);
    if (bought) {
        ApplyBonuses();
    }
    return bought;
}

bool GameSession::BuyWeaponBox() {
    const bool bought = _save.weaponBoxes < MostOfAnything &&
                        BoxShop().TryBuy(_save.weaponBoxes, _save.AvailableStacks(), _save.spentStacks);
    _dirty = _dirty || bought;
    return bought;
}

bool GameSession::PayGold(std::int64_t cost) {
    const bool paid = cost >= 0 && Core::UpgradeCost::TryPay(cost, _save.AvailableStacks(), _save.spentStacks);
    _dirty = _dirty || paid;
    return paid;
}

void GameSession::RefundGold(std::int64_t cost) {
    const std::int64_t spent = Base::SaturatingSubtract(_save.spentStacks, std::max<std::int64_t>(0, cost));
    _save.spentStacks = std::max<std::int64_t>(0, spent);
    _dirty = true;
}

void GameSession::EquipWeapon(const WeaponInfo& weapon) {
    _armory.Hold(weapon);
    _adventure.SetJob(weapon.HeroId);
    _adventure.SetSkill(weapon.ResolveSkill(_skills));
    ApplyBonuses();
}

bool GameSession::EquipIfOther(const WeaponInfo& weapon) {
    const bool isOther = &weapon != &Weapon();
    if (isOther) {
        EquipWeapon(weapon);
    }
    return isOther;
}

bool GameSession::SwitchJob(const Core::JobInfo& job) {
    return !Raid().Active() && SwitchTo(job.Id);
}

bool GameSession::SwitchTo(std::string_view jobId) {
    const WeaponInfo* weapon = jobId != _adventure.State().Job() ? _armory.WeaponFor(jobId) : nullptr;
    return weapon && EquipIfOther(*weapon);
}

OpenedBoxes GameSession::OpenBoxes(int count) {
    OpenedBoxes opened;
    const WeaponInfo* best = &Weapon();
    for (int left = std::min({count, _save.weaponBoxes, MostBoxesAtOnce}); left > 0; --left) {
        const WeaponInfo& weapon = Gacha().Roll(*_random);
        opened.Results.push_back({.Weapon = &weapon, .Copies = _armory.Weapons.Add(weapon)});
        --_save.weaponBoxes;
        if (opened.Results.back().IsNew()) {
            best = &Armory::Better(*best, weapon);
        }
    }
    if (!opened.Results.empty()) {
        ApplyBonuses();
    }
    opened.Equipped = EquipIfOther(*best);
    return opened;
}

std::optional<FusedWeapon> GameSession::Fuse(const Core::JobInfo& job, Core::WeaponGrade grade) {
    auto result = _armory.Codex.Fuse(job.Id, grade, *_random);
    if (!result) {
        return std::nullopt;
    }
    ApplyBonuses();
    const bool equipped = result->IsNew() && EquipIfOther(Armory::Better(Weapon(), *result->Weapon));
    return FusedWeapon{.Result = std::move(*result), .Equipped = equipped};
}

std::optional<Core::EnhanceResult> GameSession::EnhanceWeapon(const WeaponInfo& weapon) {
    const auto result = _armory.Enhance.TryEnhance(weapon, _armory.Weapons, *_random);
    if (result) {
        ApplyBonuses();
    }
    return result;
}

std::optional<PetRollResult> GameSession::TryRollPet() {
    if (PetBook().AllMaxed()) {
        return std::nullopt;
    }
    const Core::PetInfo* pet =
        PetGacha().TryRoll(*_random, _save.AvailableStacks(), _save.spentStacks, PetBook().RegisteredCount());
    if (!pet) {
        return std::nullopt;
    }
    PetRollResult result = _companions.RegisterRolledPet(*pet);
    ApplyBonuses();
    return result;
}

std::optional<TicketPrize> GameSession::TryRollPetTicket() {
    if (_save.petTickets <= 0) {
        return std::nullopt;
    }
    const bool givesEgg =
        PetBook().AllMaxed() || (PetTicketEggChance() > 0 && _random->NextDouble() < PetTicketEggChance());
    const auto& species = BattlePets().All();
    if (givesEgg && species.empty()) {
        return std::nullopt;
    }

    --_save.petTickets;
    if (givesEgg) {
        const auto& egg = species[static_cast<std::size_t>(_random->NextInt(static_cast<int>(species.size())))];
        GrantEgg(egg);
        return &egg;
    }
    PetRollResult result = _companions.RegisterRolledPet(PetGacha().Roll(*_random));
    ApplyBonuses();
    return result;
}

bool GameSession::ChangePet(int index) {
    const bool changed = _companions.Change(index);
    if (changed) {
        ApplyBonuses();
    }
    return changed;
}

bool GameSession::DeployBattlePet(int index) {
    const auto& species = BattlePets().All();
    const bool deployed =
        index >= 0 && index < std::ssize(species) && _hatchery.Deploy(species[static_cast<std::size_t>(index)]);
    if (deployed) {
        ApplyBonuses();
    }
    return deployed;
}

MailGrant GameSession::GrantRewards(std::span<const Core::MailReward> rewards) {
    MailGrant grant;
    const WeaponInfo* bestWeapon = &Weapon();
    for (const Core::MailReward& reward : rewards) {
        if (reward.Kind != Core::MailRewardKind::Unknown && reward.Count <= 0) {
            continue;
        }
        if (Grant(reward, grant, bestWeapon)) {
            grant.Lines.push_back(reward.Describe([this](const Core::MailReward& named) { return RewardName(named); }));
        } else {
            ++grant.Skipped;
        }
    }
    if (!grant.Lines.empty()) {
        ApplyBonuses();
    }
    grant.WeaponEquipped = EquipIfOther(*bestWeapon);
    return grant;
}

bool GameSession::Grant(const Core::MailReward& reward, MailGrant& grant, const WeaponInfo*& bestWeapon) {
    using Kind = Core::MailRewardKind;
    const int count = Base::SaturatingCast<int>(reward.Count);
    switch (reward.Kind) {
    case Kind::Gold: AddTo(_save.totalStacks, reward.Count); return true;
    case Kind::Box: AddTo(_save.weaponBoxes, count); return true;
    case Kind::PetTicket: AddTo(_save.petTickets, count); return true;
    case Kind::Weapon:
        if (const WeaponInfo* weapon = Weapons().Find(reward.Id)) {
            if (Weapons().CopiesOf(*weapon) == 0) {
                bestWeapon = &Armory::Better(*bestWeapon, *weapon);
            }
            _armory.Weapons.Add(*weapon, count);
            return true;
        }
        break;
    case Kind::Pet:
        if (const Core::PetInfo* pet = PetBook().Find(reward.Id)) {
            grant.PetChanged = _companions.Receive(*pet, count) || grant.PetChanged;
            return true;
        }
        break;
    case Kind::Egg:
        if (const Core::BattlePetInfo* species = BattlePets().Find(reward.Id)) {
            GrantEgg(*species, count);
            return true;
        }
        break;
    case Kind::Unknown: break;
    }
    return false;
}

std::string GameSession::RewardName(const Core::MailReward& reward) const {
    if (const auto* weapon = reward.Kind == Core::MailRewardKind::Weapon ? Weapons().Find(reward.Id) : nullptr) {
        return weapon->Name;
    }
    const auto* species = reward.Kind == Core::MailRewardKind::Egg ? BattlePets().Find(reward.Id) : nullptr;
    return species ? species->Name : "";
}

void GameSession::GrantEgg(const Core::BattlePetInfo& pet, int count) {
    _hatchery.Book.AddEgg(pet, count);
    _dirty = true;
}

bool GameSession::GrantBattlePet(std::string_view id) {
    const Core::BattlePetInfo* species = BattlePets().Find(id);
    if (!species) {
        return false;
    }
    _hatchery.Book.Grant(*species);
    _hatchery.Deploy(*species);
    ApplyBonuses();
    return true;
}

void GameSession::GrantSpare(const WeaponInfo& weapon) {
    _armory.Weapons.Grant(weapon);
    _armory.Weapons.Add(weapon);
    ApplyBonuses();
}

void GameSession::CaptureSave() {
    _save.version = WidgetSaveData::CurrentVersion;
    _save.CopyFrom(_adventure.State());
    _armory.Capture(_save);
    _companions.Capture(_save);
    _hatchery.Capture(_save);
    _raid.Capture(_save);
}

std::string_view GameSession::JobName() const {
    const Core::JobInfo* job = _adventure.CurrentJob();
    return job ? std::string_view(job->Name) : "";
}

double GameSession::IdleStacksPerSecond() const {
    return Idle().StacksPerSecond(_save.idleLevel) * _bonus.IdleSpeedMultiplier();
}

double GameSession::OfflineMaxSeconds() const {
    return _balance.OfflineMaxHours * Core::OfflineProgress::SecondsPerHour;
}

const Core::MonsterInfo& GameSession::RaidBossFor(int day) const {
    return _roster.Boss(Core::RaidLedger::BossStage(day, _roster.Count()));
}

std::int64_t GameSession::RaidBossHp() const {
    return _adventure.MonsterMaxHp(Base::SaturatingAdd(_adventure.State().BestStage, 1), true);
}

void GameSession::ApplyBonuses() {
    _petBonus = Core::PetBonus::From(PetBook(), Pet().Id, PetCodexShare());
    _masteryBonus = Mastery().Bonus(&Weapon(), MasteryShare());
    _bonus = Core::EffectTotals::Sum({_petBonus, _masteryBonus, BattlePets().Passives()});

    const double collections = (1 + Codex().DamageBonus()) * (1 + BattlePets().CodexBonus());
    Core::CombatModifiers& modifiers = _adventure.Modifiers();
    modifiers = {
        .DropChanceMultiplier = Drop().Multiplier(_save.dropLevel) * _bonus.DropMultiplier(),
        .DamageMultiplier = collections * Attack().Multiplier(_save.attackLevel) * _bonus.AttackMultiplier(),
        .WeaponAttackMultiplier = 1 + Enhance().AttackOf(Weapon()),
        .ExpMultiplier = _bonus.ExpMultiplier(),
        .GoldMultiplier = _bonus.KillGoldMultiplier(),
        .BossDamageMultiplier = _bonus.BossDamageMultiplier(),
        .SkillDamageMultiplier = _bonus.SkillDamageMultiplier(),
        .CounterLossMultiplier = _bonus.CounterLossMultiplier(),
        .BossTimeBonus = _bonus.BossTimeBonus(),
        .BattlePetPower = _hatchery.DeployedPower(),
        .PressesPerSecond = modifiers.PressesPerSecond,
        .CritChanceBonus = Crit().Bonus(_save.critLevel),
        .StepsReduction = Base::SaturatingAdd(Move().Reduction(_save.moveLevel), _bonus.StepsReduction()),
    };
    _dirty = true;
}

} // namespace Noruk::Game
