#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Noruk::Core {

enum class RaidTick { None, JobChanged, Finished };

/// One timed run against the raid boss, with every job in turn. The records of a run stay until the next one starts.
class Raid {
public:
    /// Needs at least one job id.
    Raid(std::vector<std::string> jobs, double secondsPerJob);

    /// False while a run is active, and when raids are switched off.
    bool Start();
    /// One strike of the current job; ignored outside a run.
    void Record(std::int64_t damage);
    /// Moves on by at most one job, however long the step.
    RaidTick Tick(double seconds);
    void Abort();

    [[nodiscard]] const std::vector<std::string>& Jobs() const { return _jobs; }
    [[nodiscard]] double SecondsPerJob() const { return _secondsPerJob; }
    [[nodiscard]] double TotalSeconds() const { return _secondsPerJob * static_cast<double>(_jobs.size()); }

    [[nodiscard]] bool Active() const { return _active; }
    [[nodiscard]] int JobIndex() const { return static_cast<int>(_jobIndex); }
    [[nodiscard]] const std::string& CurrentJob() const { return _jobs[_jobIndex]; }
    [[nodiscard]] double JobTimeLeft() const { return _jobTimeLeft; }
    [[nodiscard]] double Elapsed() const { return _elapsed; }
    [[nodiscard]] double TimeLeft() const;
    /// From 0 to 1.
    [[nodiscard]] double Progress() const;

    [[nodiscard]] std::int64_t TotalDamage() const { return _totalDamage; }
    /// 0 for an index that is no job's.
    [[nodiscard]] std::int64_t DamageOf(int jobIndex) const;
    [[nodiscard]] int Attacks() const { return _attacks; }

private:
    std::vector<std::string> _jobs;
    std::vector<std::int64_t> _damageByJob;
    double _secondsPerJob;
    bool _active = false;
    std::size_t _jobIndex = 0;
    double _jobTimeLeft = 0;
    double _elapsed = 0;
    std::int64_t _totalDamage = 0;
    int _attacks = 0;
};

} // namespace Noruk::Core
