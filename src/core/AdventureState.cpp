#include "core/AdventureState.h"

namespace Noruk::Core {

void AdventureState::SwitchJob(std::string_view job) {
    const auto jobless = _jobs.find("");
    if (_job.empty() && !job.empty() && jobless != _jobs.end()) {
        JobProgress& own = Progress(job);
        if (own.Level < jobless->second.Level) {
            own = jobless->second;
        }
        _jobs.erase(jobless);
    }
    _job = job;
}

JobProgress& AdventureState::Progress(std::string_view job) {
    const auto found = _jobs.find(job);
    return found != _jobs.end() ? found->second : _jobs[std::string(job)];
}

int AdventureState::LevelOf(std::string_view job) const {
    const auto found = _jobs.find(job);
    return found == _jobs.end() ? 0 : found->second.Level;
}

std::int64_t AdventureState::Exp() const {
    const auto found = _jobs.find(_job);
    return found == _jobs.end() ? 0 : found->second.Exp;
}

} // namespace Noruk::Core
