#include "core/Adventure.h"

#include "base/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Noruk::Core {

namespace {

using Base::AddTo;

/// The most that pets and mastery add to a boss's time. A save is loaded before they are known.
constexpr double MaxBossTimeBonus = 60;
/// The pace that the boss estimates assume of a player who does nothing.
constexpr double MinPressesPerSecond = 0.1;

std::int64_t RoundToAtLeastOne(double value) {
    return std::max<std::int64_t>(1, Base::RoundAway(value));
}

std::int64_t Scaled(std::int64_t damage, double multiplier) {
    return RoundToAtLeastOne(multiplier * static_cast<double>(damage));
}

/// A boss's reward is a multiple of the field monster's rounded one.
std::int64_t KillReward(double fieldReward, bool boss, double bossMultiplier) {
    const std::int64_t field = RoundToAtLeastOne(fieldReward);
    return boss ? Base::RoundAway(static_cast<double>(field) * bossMultiplier) : field;
}

/// The experience that `levels` level-ups take from `level` on, when each takes `expBase` plus the level.
std::int64_t ExpForLevels(std::int64_t expBase, std::int64_t level, std::int64_t levels) {
    return levels * (expBase + level) + levels * (levels - 1) / 2;
}

} // namespace

Adventure::Adventure(const AdventureBalance& balance, const MonsterRoster& roster, AdventureState state,
                     RandomSource& random, std::vector<JobInfo> jobs)
    : Adventure(balance, roster, std::move(state), random, JobInfo::Ids(jobs)) {
    _jobs = std::move(jobs);
    FindCurrentJob();
}

Adventure::Adventure(const AdventureBalance& balance, const MonsterRoster& roster, AdventureState state,
                     RandomSource& random, std::vector<std::string> jobIds)
    : _balance(balance), _roster(roster), _random(random), _state(std::move(state)), _jobIds(std::move(jobIds)) {
    const bool hasProgress = std::ranges::any_of(_state.Jobs(), [](const auto& job) { return job.second.Level > 0; });
    if (hasProgress) {
        Normalize();
    } else {
        StartFresh();
    }
    RecountLevels();
}

// Loading

void Adventure::StartFresh() {
    RepairJobs();
    _state.Current() = {.Level = 1, .Exp = 0};
    _state.MonsterNumber = 0;
    _state.Kills = 0;
    _state.TotalSteps = 0;
    _state.Stage = 1;
    _state.BestStage = 0;
    _state.FieldKills = 0;
    DismissBoss();
    _state.StepsToMonster = _balance.StepsBetweenMonsters;
    _state.MonsterHp = CurrentMonsterMaxHp();
}

void Adventure::Normalize() {
    for (std::int64_t* total : {&_state.MonsterNumber, &_state.Kills, &_state.TotalSteps}) {
        *total = std::max<std::int64_t>(0, *total);
    }
    _state.Stage = std::max(1, _state.Stage);
    _state.BestStage = std::max(_state.BestStage, _state.Stage - 1);
    _state.FieldKills = std::clamp(_state.FieldKills, 0, FieldKillsPerBoss());
    _state.StepsToMonster = std::clamp(_state.StepsToMonster, 0, _balance.StepsBetweenMonsters);
    NormalizeBoss();
    RepairJobs();
    if (_state.MonsterHp <= 0 || _state.MonsterHp > CurrentMonsterMaxHp()) {
        _state.MonsterHp = CurrentMonsterMaxHp();
    }
}

// Both ways of loading leave every job at a level, so that a restart finds nothing more to repair.
void Adventure::RepairJobs() {
    for (const auto& [job, saved] : _state.Jobs()) {
        _state.Progress(job) = {.Level = std::max(1, saved.Level), .Exp = std::max<std::int64_t>(0, saved.Exp)};
    }
}

void Adventure::NormalizeBoss() {
    if (!_state.BossActive || FieldKillsPerBoss() == 0) {
        DismissBoss();
        return;
    }
    if (_state.BossAttacksLeft < 1 || _state.BossAttacksLeft > BossAttackLimit()) {
        _state.BossAttacksLeft = BossAttackLimit();
    }
    const double limit = BossTimeLimit();
    const bool plausible = limit > 0 && _state.BossTimeLeft > 0 && _state.BossTimeLeft <= limit + MaxBossTimeBonus;
    if (!plausible) {
        _state.BossTimeLeft = limit;
    }
}

// Playing

PressResult Adventure::Press(bool clicked) {
    const MonsterInfo& target = CurrentMonster();
    if (_state.StepsToMonster > 0) {
        --_state.StepsToMonster;
        AddTo(_state.TotalSteps, 1);
        return {.Kind = PressResultKind::Walk, .Target = &target};
    }

    PressResult result = Strike(target, clicked, _state.BossActive);
    const bool budgeted = _state.BossActive && BossAttackLimit() > 0;
    if (budgeted) {
        --_state.BossAttacksLeft;
    }
    _state.MonsterHp -= Base::SaturatingAdd(result.PetDamage, result.Damage);
    if (_state.MonsterHp <= 0) {
        Kill(result);
        return result;
    }

    result.StacksLost = MonsterCounterattack(target);
    result.BossEscaped = budgeted && _state.BossAttacksLeft <= 0;
    if (result.BossEscaped) {
        EscapeBoss();
    }
    return result;
}

PressResult Adventure::RaidStrike(const MonsterInfo& target, bool clicked) {
    return Strike(target, clicked, true);
}

const MonsterInfo* Adventure::Tick(double seconds) {
    const bool running = seconds > 0 && _state.BossActive && BossTimeLimit() > 0 && _state.StepsToMonster <= 0;
    if (!running) {
        return nullptr;
    }
    _state.BossTimeLeft -= seconds;
    if (_state.BossTimeLeft > 0) {
        return nullptr;
    }
    const MonsterInfo& boss = CurrentMonster();
    EscapeBoss();
    return &boss;
}

bool Adventure::SelectStage(int stage) {
    stage = std::clamp(stage, 1, MaxSelectableStage());
    if (stage == _state.Stage) {
        return false;
    }
    _state.Stage = stage;
    _state.FieldKills = 0;
    DismissBoss();
    NextMonster();
    return true;
}

void Adventure::SetJob(std::string_view job) {
    _state.SwitchJob(job);
    if (_state.Level() <= 0) {
        _state.Current() = {.Level = 1, .Exp = 0};
    }
    FindCurrentJob();
    RecountLevels();
}

void Adventure::SetSkill(const std::optional<SkillInfo>& skill) {
    _skill = nullptr;
    if (skill) {
        const auto known = std::ranges::find(_knownSkills, *skill);
        _skill = known != _knownSkills.end() ? &*known : &_knownSkills.emplace_front(*skill);
    }
    _skillCooldownLeft = skill && _skillChosen ? SkillCooldownPresses(*skill) : 0;
    _skillChosen = true;
}

/// A roll that could not succeed takes no random number.
bool Adventure::Roll(double chance) {
    return chance > 0 && _random.NextDouble() < chance;
}

PressResult Adventure::Strike(const MonsterInfo& target, bool clicked, bool boss) {
    PressResult result{.Kind = PressResultKind::Hit, .Target = &target};

    _skillCooldownLeft = std::max(0, _skillCooldownLeft - 1);
    if (_skill && _skillCooldownLeft == 0) {
        result.Skill = _skill;
        _skillCooldownLeft = SkillCooldownPresses(*_skill);
    } else if (_skill && clicked && Roll(ClickSkillProcChance())) {
        result.Skill = _skill;
        result.SkillProc = true;
    }
    result.Damage = result.Skill ? SkillDamage(*result.Skill) : HeroDamage();
    result.PetDamage = BattlePetDamage();

    const double clickBonus = clicked ? ClickCritBonus() : 0;
    result.Critical = Roll(std::min(1.0, CritChance() + clickBonus));
    if (result.Critical) {
        result.Damage = Scaled(result.Damage, CritDamageFor(clickBonus));
    }
    if (boss) {
        result.Damage = BossHit(result.Damage);
        result.PetDamage = BossHit(result.PetDamage);
    }
    return result;
}

void Adventure::Kill(PressResult& result) {
    const int stage = _state.Stage;
    const bool boss = _state.BossActive;

    AddTo(_state.Kills, 1);
    result.Kind = PressResultKind::Kill;
    result.BoxDropped = Roll(BoxDropChance(stage, boss));
    result.EggDropped = Roll(EggDropChance(stage, boss));
    result.ExpGained = _exp.Scale(ExpFor(stage, boss), _modifiers.ExpMultiplier);
    result.LevelsGained = GainExp(result.ExpGained);
    result.GoldGained = _gold.Scale(GoldFor(stage, boss), _modifiers.GoldMultiplier);

    if (boss) {
        ClearStage(result);
    } else {
        _state.FieldKills = FieldKillsAfterOneMore(_state.FieldKills);
    }
    NextMonster();
}

void Adventure::ClearStage(PressResult& result) {
    result.StageCleared = true;
    if (_state.BestStage < _state.Stage) {
        _state.BestStage = _state.Stage;
        result.FirstClearGold = Base::SaturatingMultiply(_balance.BossFirstClearGoldPerStage, _state.Stage);
        AddTo(result.GoldGained, result.FirstClearGold);
    }
    _state.FieldKills = 0;
    _state.BossActive = false;
    AddTo(_state.Stage, 1);
}

int Adventure::MonsterCounterattack(const MonsterInfo& target) {
    if (MonsterAttackEveryHits() <= 0 || ++_hitsSinceCounterattack < MonsterAttackEveryHits()) {
        return 0;
    }
    _hitsSinceCounterattack = 0;
    const int loss = target.IsElite ? EliteAttackStackLoss() : MonsterAttackStackLoss();
    return Base::SaturatingCast<int>(_counterLoss.Scale(loss, _modifiers.CounterLossMultiplier));
}

int Adventure::GainExp(std::int64_t exp) {
    JobProgress& job = _state.Current();
    AddTo(job.Exp, exp);
    if (job.Exp < ExpForLevels(_balance.ExpToLevelBase, job.Level, 1)) {
        return 0;
    }

    // Levels are taken in halving strides, so that even an absurd amount is spent in 31 steps.
    const int before = job.Level;
    for (int levels = 1 << 30; levels > 0; levels /= 2) {
        const std::int64_t needed = ExpForLevels(_balance.ExpToLevelBase, job.Level, levels);
        if (job.Exp >= needed && job.Level <= std::numeric_limits<int>::max() - levels) {
            job.Exp -= needed;
            job.Level += levels;
        }
    }
    RecountLevels();
    return job.Level - before;
}

int Adventure::FieldKillsAfterOneMore(int fieldKills) const {
    return fieldKills < FieldKillsPerBoss() ? fieldKills + 1 : fieldKills;
}

bool Adventure::IsBossDue(int fieldKills) const {
    return _state.AutoBoss && FieldKillsPerBoss() > 0 && fieldKills >= FieldKillsPerBoss();
}

void Adventure::NextMonster() {
    _hitsSinceCounterattack = 0;
    AddTo(_state.MonsterNumber, 1);
    _state.StepsToMonster = StepsBetweenMonsters();
    if (!_state.BossActive && IsBossDue(_state.FieldKills)) {
        _state.BossActive = true;
        _state.BossAttacksLeft = BossAttackLimit();
        _state.BossTimeLeft = BossTimeLimit();
    }
    _state.MonsterHp = CurrentMonsterMaxHp();
}

void Adventure::EscapeBoss() {
    _state.BossActive = false;
    _state.FieldKills = 0;
    NextMonster();
}

void Adventure::DismissBoss() {
    _state.BossActive = false;
    _state.BossAttacksLeft = 0;
    _state.BossTimeLeft = 0;
}

// Where things stand

/// Of two jobs with one id, the later counts.
void Adventure::FindCurrentJob() {
    _currentJob = nullptr;
    for (const JobInfo& job : _jobs) {
        if (job.Id == _state.Job()) {
            _currentJob = &job;
        }
    }
}

void Adventure::RecountLevels() {
    int levels = 0;
    int jobs = 0;
    const auto count = [&](int level) {
        AddTo(levels, level);
        ++jobs;
    };
    for (const std::string& job : _jobIds) {
        count(std::max(1, _state.LevelOf(job)));
    }
    if (_jobIds.empty()) {
        for (const auto& [job, progress] : _state.Jobs()) {
            if (progress.Level > 0) {
                count(progress.Level);
            }
        }
    }
    _playerLevel = std::max(1, levels);
    _damageLevel = _playerLevel - std::max(1, jobs) + 1;
}

const MonsterInfo& Adventure::CurrentMonster() const {
    return MonsterOf(_state.Stage, _state.BossActive);
}

const MonsterInfo& Adventure::MonsterOf(int stage, bool boss) const {
    return boss ? _roster.Boss(stage) : _roster.Normal(stage);
}

std::int64_t Adventure::CurrentMonsterMaxHp() const {
    return MonsterMaxHp(_state.Stage, _state.BossActive);
}

const MonsterInfo& Adventure::UpcomingMonster(int ahead) const {
    int stage = _state.Stage;
    bool boss = _state.BossActive;
    int fieldKills = _state.FieldKills;
    for (; ahead > 0; --ahead) {
        if (boss) {
            AddTo(stage, 1);
            fieldKills = 0;
            boss = false;
        } else {
            fieldKills = FieldKillsAfterOneMore(fieldKills);
            boss = IsBossDue(fieldKills);
        }
    }
    return MonsterOf(stage, boss);
}

// The hero's numbers. The order of each product is part of the rules: it decides which way a half rounds.

std::int64_t Adventure::ExpToNextLevel() const {
    return ExpForLevels(_balance.ExpToLevelBase, _state.Level(), 1);
}

double Adventure::BaseDamage(int level) const {
    return _balance.HeroBaseDamage * (_balance.HeroDamagePerLevel * (level - 1.0) + 1) * _modifiers.DamageMultiplier *
           _modifiers.WeaponAttackMultiplier;
}

/// Without a job every factor is neutral.
const JobInfo& Adventure::JobFactors() const {
    static const JobInfo neutral;
    return _currentJob ? *_currentJob : neutral;
}

std::int64_t Adventure::DamageAt(int level) const {
    return RoundToAtLeastOne(BaseDamage(level) * JobFactors().BasicDamage);
}

std::int64_t Adventure::SkillDamage(const SkillInfo& skill) const {
    return RoundToAtLeastOne(BaseDamage(_damageLevel) * _balance.SkillDamageScale * skill.Power *
                             _modifiers.SkillDamageMultiplier * JobFactors().SkillDamage);
}

std::int64_t Adventure::BattlePetDamage() const {
    return _modifiers.BattlePetPower > 0 ? RoundToAtLeastOne(BaseDamage(_damageLevel) * _modifiers.BattlePetPower) : 0;
}

/// However quick the job, no skill comes sooner than the balance's base cooldown.
int Adventure::SkillCooldownPresses(const SkillInfo& skill) const {
    const int scaled = Base::RoundAway<int>(JobFactors().SkillCooldown * _balance.SkillCooldownPresses(skill));
    return std::max(_balance.SkillCooldownBase, scaled);
}

double Adventure::CritChance() const {
    return std::min(1.0, JobFactors().CritChance + std::max(0.0, _modifiers.CritChanceBonus));
}

double Adventure::CritDamageFor(double clickBonus) const {
    return std::max({
        JobFactors().CritDamage,
        _modifiers.CritChanceBonus > 0 ? _balance.CritUpgrade.Damage() : 1,
        clickBonus > 0 ? _balance.ClickCritDamage : 1,
    });
}

/// No damage stays no damage.
std::int64_t Adventure::BossHit(std::int64_t damage) const {
    return damage > 0 ? Scaled(damage, _modifiers.BossDamageMultiplier) : 0;
}

int Adventure::StepsBetweenMonsters() const {
    return std::max(0, _balance.StepsBetweenMonsters - std::max(0, _modifiers.StepsReduction));
}

// A stage's numbers

const Adventure::StageFactors& Adventure::FactorsOf(int stage) const {
    stage = std::max(1, stage);
    if (_stageFactors.Stage != stage) {
        const double base = stage;
        _stageFactors = {
            .Stage = stage,
            .Hp = std::pow(base, _balance.MonsterHpStagePower),
            .Exp = std::pow(base, _balance.ExpStagePower),
            .Gold = std::pow(base, _balance.GoldStagePower),
        };
    }
    return _stageFactors;
}

std::int64_t Adventure::MonsterMaxHp(int stage, bool boss) const {
    return RoundToAtLeastOne(_balance.MonsterBaseHp * FactorsOf(stage).Hp * (boss ? _balance.BossHpMultiplier : 1));
}

std::int64_t Adventure::ExpFor(int stage, bool boss) const {
    return KillReward(FactorsOf(stage).Exp * _balance.ExpPerMonster, boss, _balance.BossExpMultiplier);
}

std::int64_t Adventure::GoldFor(int stage, bool boss) const {
    if (_balance.GoldPerMonster <= 0) {
        return 0;
    }
    return KillReward(FactorsOf(stage).Gold * _balance.GoldPerMonster, boss, _balance.BossGoldMultiplier);
}

double Adventure::BoxDropChance(int stage, bool boss) const {
    const double chance = boss ? _balance.WeaponBoxEliteDropChance : _balance.WeaponBoxDropChance;
    return std::min(1.0, chance * _modifiers.DropChanceMultiplier +
                             _balance.WeaponBoxDropChancePerStage * (std::max(1, stage) - 1));
}

double Adventure::EggDropChance(int /*stage*/, bool boss) const {
    return boss ? _balance.EggEliteDropChance : _balance.EggDropChance;
}

// Bosses

double Adventure::BossTimeLimit() const {
    const double limit = _balance.BossTimeLimitSeconds;
    return limit > 0 ? limit + std::max(0.0, _modifiers.BossTimeBonus) : 0;
}

int Adventure::BossAttacksInLimit() const {
    if (BossTimeLimit() <= 0) {
        return BossAttackLimit();
    }
    const double pace = std::max(MinPressesPerSecond, _modifiers.PressesPerSecond);
    const int inTime = std::max(1, Base::RoundDown<int>(BossTimeLimit() * pace));
    return BossAttackLimit() > 0 ? std::min(BossAttackLimit(), inTime) : inTime;
}

std::int64_t Adventure::BossLimitDamage() const {
    const int attacks = BossAttacksInLimit();
    if (attacks <= 0) {
        return std::numeric_limits<std::int64_t>::max();
    }
    std::int64_t total = 0;
    const auto add = [&](std::int64_t damage, int times) {
        AddTo(total, Base::SaturatingMultiply(BossHit(damage), times));
    };

    int skillUses = 0;
    if (_skill) {
        skillUses = attacks / SkillCooldownPresses(*_skill);
        add(SkillDamage(*_skill), skillUses);
    }
    add(HeroDamage(), attacks - skillUses);
    add(BattlePetDamage(), attacks);
    return total;
}

bool Adventure::CanSurelyBeatBoss(int stage) const {
    return BossLimitDamage() >= MonsterMaxHp(stage, true);
}

int Adventure::MaxSelectableStage() const {
    return std::max(1, Base::SaturatingAdd(_state.BestStage, 1));
}

/// Health never falls from one stage to the next, so the search can halve.
int Adventure::RecommendedStage() const {
    const std::int64_t damage = BossLimitDamage();
    int low = 1;
    int high = MaxSelectableStage();
    while (low < high) {
        const int middle = high - (high - low) / 2;
        if (MonsterMaxHp(middle, true) <= damage) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

} // namespace Noruk::Core
