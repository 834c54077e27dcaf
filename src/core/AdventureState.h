#pragma once

#include "core/IdMap.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Noruk::Core {

struct JobProgress {
    int Level = 0;
    std::int64_t Exp = 0; ///< Gathered towards the next level.
};

/// The saved part of the fight: where the hero stands, the running totals and each job's level. It checks nothing;
/// the Adventure that is built over it repairs what is out of range.
class AdventureState {
public:
    std::int64_t MonsterNumber = 0; ///< Rises with every new monster, so a view can tell one from the last.
    int Stage = 1;
    int BestStage = 0; ///< The highest stage whose boss was beaten.
    int FieldKills = 0;
    bool BossActive = false;
    int BossAttacksLeft = 0;
    double BossTimeLeft = 0;
    bool AutoBoss = true;
    int StepsToMonster = 0; ///< 0 while fighting.
    std::int64_t MonsterHp = 0;
    std::int64_t Kills = 0;
    std::int64_t TotalSteps = 0;

    /// The current job's id; empty in a new state and in a save from before there were jobs.
    [[nodiscard]] const std::string& Job() const { return _job; }
    /// The first real job inherits the progress that was made without one, unless its own is at least as good.
    void SwitchJob(std::string_view job);

    [[nodiscard]] const IdMap<JobProgress>& Jobs() const { return _jobs; }
    /// A job's record, created on first use.
    JobProgress& Progress(std::string_view job);
    JobProgress& Current() { return Progress(_job); }
    /// 0 for a job without a record.
    [[nodiscard]] int LevelOf(std::string_view job) const;

    /// Of the current job.
    [[nodiscard]] int Level() const { return LevelOf(_job); }
    [[nodiscard]] std::int64_t Exp() const;
    void SetLevel(int level) { Current().Level = level; }
    void SetExp(std::int64_t exp) { Current().Exp = exp; }

private:
    IdMap<JobProgress> _jobs;
    std::string _job;
};

} // namespace Noruk::Core
