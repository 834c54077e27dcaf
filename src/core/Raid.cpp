#include "core/Raid.h"

#include "base/Errors.h"
#include "base/Math.h"

#include <algorithm>

namespace Noruk::Core {

Raid::Raid(std::vector<std::string> jobs, double secondsPerJob)
    : _jobs(std::move(jobs)), _damageByJob(_jobs.size()), _secondsPerJob(std::max(0.0, secondsPerJob)) {
    if (_jobs.empty()) {
        throw Base::ArgumentError("직업이 하나도 없다");
    }
}

bool Raid::Start() {
    if (_active || _secondsPerJob <= 0) {
        return false;
    }
    _active = true;
    _jobIndex = 0;
    _jobTimeLeft = _secondsPerJob;
    _elapsed = 0;
    _totalDamage = 0;
    _attacks = 0;
    std::ranges::fill(_damageByJob, 0);
    return true;
}

void Raid::Record(std::int64_t damage) {
    if (!_active) {
        return;
    }
    damage = std::max<std::int64_t>(0, damage);
    Base::AddTo(_totalDamage, damage);
    Base::AddTo(_damageByJob[_jobIndex], damage);
    Base::AddTo(_attacks, 1);
}

RaidTick Raid::Tick(double seconds) {
    const bool running = _active && seconds > 0;
    if (!running) {
        return RaidTick::None;
    }
    _jobTimeLeft -= seconds;
    _elapsed += seconds;
    if (_jobTimeLeft > 0) {
        return RaidTick::None;
    }

    if (_jobIndex + 1 < _jobs.size()) {
        // The overshoot comes out of the next slot, but always leaves it an instant, so that no job is skipped.
        constexpr double Instant = 1e-9;
        ++_jobIndex;
        _jobTimeLeft = std::max(Instant, _secondsPerJob - std::min(-_jobTimeLeft, _secondsPerJob - Instant));
        return RaidTick::JobChanged;
    }
    _active = false;
    _jobTimeLeft = 0;
    _elapsed = TotalSeconds();
    return RaidTick::Finished;
}

void Raid::Abort() {
    _active = false;
    _jobTimeLeft = 0;
}

double Raid::TimeLeft() const {
    return std::max(0.0, TotalSeconds() - _elapsed);
}

double Raid::Progress() const {
    return TotalSeconds() > 0 ? std::min(1.0, _elapsed / TotalSeconds()) : 1;
}

std::int64_t Raid::DamageOf(int jobIndex) const {
    return jobIndex >= 0 && jobIndex < std::ssize(_damageByJob) ? _damageByJob[jobIndex] : 0;
}

} // namespace Noruk::Core
