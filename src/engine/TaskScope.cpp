#include "engine/TaskScope.h"

#include "engine/Failure.h"

#include <algorithm>

namespace Noruk::Engine {

void TaskScope::CancelAll() {
    // Newest first, and off the list before it dies: the destructors of its locals may use this scope.
    while (!_tasks.empty()) {
        const Task<> last = std::move(_tasks.back());
        _tasks.pop_back();
    }
}

bool TaskScope::IsBusy() const {
    return std::ranges::any_of(_tasks, &Task<>::IsRunning);
}

void TaskScope::LogFailure() {
    LogCurrentException("비동기 작업");
}

void TaskScope::Keep(Task<> task) {
    std::erase_if(_tasks, [](const Task<>& kept) { return kept.IsDone(); });
    if (task.IsRunning()) {
        _tasks.push_back(std::move(task));
    }
}

} // namespace Noruk::Engine
