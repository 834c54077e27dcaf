#pragma once

#include "core/AdventureBalance.h"
#include "core/AdventureState.h"
#include "core/CarriedScale.h"
#include "core/CombatModifiers.h"
#include "core/JobInfo.h"
#include "core/MonsterRoster.h"
#include "core/PressResult.h"
#include "core/RandomSource.h"

#include <cstdint>
#include <forward_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Noruk::Core {

/// The hero's fight. A press walks one step towards the next monster or strikes the one in front; enough field kills
/// bring the stage's boss, which escapes when its presses or its seconds run out. Time comes in only through Tick.
///
/// A press never allocates, and rolls in a fixed order: click proc, critical hit, box, egg, each only when it could
/// succeed. The balance, the roster and the random source must outlive the adventure.
class Adventure {
public:
    /// Takes over a loaded state and repairs whatever in it is out of range.
    Adventure(const AdventureBalance& balance, const MonsterRoster& roster, AdventureState state, RandomSource& random,
              std::vector<JobInfo> jobs = {});
    /// With bare job ids the levels add up as usual, but there is no CurrentJob and so no job factors.
    Adventure(const AdventureBalance& balance, const MonsterRoster& roster, AdventureState state, RandomSource& random,
              std::vector<std::string> jobIds);
    Adventure(const Adventure&) = delete;
    Adventure& operator=(const Adventure&) = delete;

    // Playing

    PressResult Press(bool clicked);
    /// Strikes a raid boss. Only the skill's cooldown moves; the stage's fight waits.
    PressResult RaidStrike(const MonsterInfo& target, bool clicked);
    /// Runs the boss's timer while the hero stands before it; returns the boss that escaped, or null.
    const MonsterInfo* Tick(double seconds);
    /// Moves to the nearest selectable stage; false when the hero is already there.
    bool SelectStage(int stage);
    void SetJob(std::string_view job);
    /// The first skill after loading is ready at once; every later one starts a full cooldown.
    void SetSkill(const std::optional<SkillInfo>& skill);
    void SetAutoBoss(bool autoBoss) { _state.AutoBoss = autoBoss; }
    [[nodiscard]] CombatModifiers& Modifiers() { return _modifiers; }

    // Where things stand

    [[nodiscard]] const AdventureState& State() const { return _state; }
    [[nodiscard]] const CombatModifiers& Modifiers() const { return _modifiers; }
    [[nodiscard]] bool AutoBoss() const { return _state.AutoBoss; }
    /// Null when the state's job is unknown.
    [[nodiscard]] const JobInfo* CurrentJob() const { return _currentJob; }
    /// Null without a skill.
    [[nodiscard]] const SkillInfo* Skill() const { return _skill; }
    /// Presses until the skill fires by itself.
    [[nodiscard]] int SkillCooldownLeft() const { return _skillCooldownLeft; }
    [[nodiscard]] const MonsterInfo& CurrentMonster() const;
    [[nodiscard]] std::int64_t CurrentMonsterMaxHp() const;
    /// The monster met after `ahead` more kills.
    [[nodiscard]] const MonsterInfo& UpcomingMonster(int ahead) const;

    // The hero's numbers

    /// The levels of all jobs together.
    [[nodiscard]] int PlayerLevel() const { return _playerLevel; }
    /// 1 for a new player, and one more for every level that any job gains.
    [[nodiscard]] int DamageLevel() const { return _damageLevel; }
    [[nodiscard]] std::int64_t ExpToNextLevel() const;
    [[nodiscard]] std::int64_t DamageAt(int level) const;
    [[nodiscard]] std::int64_t HeroDamage() const { return DamageAt(_damageLevel); }
    [[nodiscard]] std::int64_t SkillDamage(const SkillInfo& skill) const;
    [[nodiscard]] std::int64_t BattlePetDamage() const;
    [[nodiscard]] int SkillCooldownPresses(const SkillInfo& skill) const;
    /// Of a press that is not a click.
    [[nodiscard]] double CritChance() const;
    [[nodiscard]] double CritDamage() const { return CritDamageFor(0); }
    [[nodiscard]] int StepsBetweenMonsters() const;

    // A stage's numbers; experience and gold are before their multipliers

    [[nodiscard]] std::int64_t MonsterMaxHp(int stage, bool boss) const;
    [[nodiscard]] std::int64_t ExpFor(int stage, bool boss) const;
    [[nodiscard]] std::int64_t GoldFor(int stage, bool boss) const;
    [[nodiscard]] double BoxDropChance(int stage, bool boss) const;
    [[nodiscard]] double EggDropChance(int stage, bool boss) const;

    // Bosses

    /// Seconds; 0 for no limit.
    [[nodiscard]] double BossTimeLimit() const;
    /// The presses that fit into a boss fight at the player's pace; 0 for no limit.
    [[nodiscard]] int BossAttacksInLimit() const;
    /// The damage of those presses without any luck.
    [[nodiscard]] std::int64_t BossLimitDamage() const;
    [[nodiscard]] bool CanSurelyBeatBoss(int stage) const;
    [[nodiscard]] int MaxSelectableStage() const;
    /// The highest selectable stage whose boss is sure to fall; 1 when there is none.
    [[nodiscard]] int RecommendedStage() const;

    // Straight from the balance

    [[nodiscard]] int FieldKillsPerBoss() const { return _balance.FieldKillsPerBoss; }
    [[nodiscard]] int BossAttackLimit() const { return _balance.BossAttackLimit; }
    [[nodiscard]] double ClickCritBonus() const { return _balance.ClickCritBonus; }
    [[nodiscard]] double ClickSkillProcChance() const { return _balance.ClickSkillProcChance; }
    [[nodiscard]] int MonsterAttackEveryHits() const { return _balance.MonsterAttackEveryHits; }
    [[nodiscard]] int MonsterAttackStackLoss() const { return _balance.MonsterAttackStackLoss; }
    [[nodiscard]] int EliteAttackStackLoss() const { return _balance.EliteAttackStackLoss; }

private:
    void StartFresh();
    void Normalize();
    void NormalizeBoss();
    void RepairJobs();
    void FindCurrentJob();
    void RecountLevels();

    [[nodiscard]] bool Roll(double chance);
    [[nodiscard]] PressResult Strike(const MonsterInfo& target, bool clicked, bool boss);
    void Kill(PressResult& result);
    void ClearStage(PressResult& result);
    [[nodiscard]] int MonsterCounterattack(const MonsterInfo& target);
    [[nodiscard]] int GainExp(std::int64_t exp);
    [[nodiscard]] int FieldKillsAfterOneMore(int fieldKills) const;
    [[nodiscard]] bool IsBossDue(int fieldKills) const;
    void NextMonster();
    void EscapeBoss();
    void DismissBoss();

    /// A stage raised to the balance's three powers. A kill and the monster after it ask for the same stage, and
    /// the powers are the dearest part of a press, so the last stage's are kept.
    struct StageFactors {
        int Stage = 0;
        double Hp = 0;
        double Exp = 0;
        double Gold = 0;
    };
    [[nodiscard]] const StageFactors& FactorsOf(int stage) const;

    [[nodiscard]] const MonsterInfo& MonsterOf(int stage, bool boss) const;
    [[nodiscard]] const JobInfo& JobFactors() const;
    [[nodiscard]] double BaseDamage(int level) const;
    [[nodiscard]] double CritDamageFor(double clickBonus) const;
    [[nodiscard]] std::int64_t BossHit(std::int64_t damage) const;

    const AdventureBalance& _balance;
    const MonsterRoster& _roster;
    RandomSource& _random;
    AdventureState _state;
    CombatModifiers _modifiers;

    std::vector<std::string> _jobIds;
    std::vector<JobInfo> _jobs;
    const JobInfo* _currentJob = nullptr;
    int _playerLevel = 1;
    int _damageLevel = 1;

    /// Each distinct skill ever equipped, kept so that an old PressResult still points at the skill it used.
    std::forward_list<SkillInfo> _knownSkills;
    const SkillInfo* _skill = nullptr;
    bool _skillChosen = false;
    int _skillCooldownLeft = 0;

    mutable StageFactors _stageFactors;

    int _hitsSinceCounterattack = 0;
    CarriedScale _exp;
    CarriedScale _gold;
    CarriedScale _counterLoss;
};

} // namespace Noruk::Core
