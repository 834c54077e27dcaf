#pragma once

#include "engine/Scheduler.h"

#include <type_traits>

namespace Noruk::Engine {

/// Owns the tasks that an object starts and does not await, and cancels them when it is destroyed. Declare it as the
/// object's last member: then no task ever resumes into a destroyed owner.
class TaskScope {
public:
    /// What `Within` gives: a value or none; for a task without a value, whether it ended in time.
    template <class T>
    using InTime = std::conditional_t<std::is_void_v<T>, bool, std::optional<T>>;

    explicit TaskScope(Scheduler& scheduler) : _scheduler(scheduler) {}
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope() { CancelAll(); }

    /// Lets the task run to its end. An exception that leaves it is logged.
    template <class T>
    void Run(Task<T> task) {
        Keep(Logged(std::move(task)));
    }

    /// Waits for the task, but no longer than `seconds`; an exception in that time is rethrown. A task that is late
    /// runs on in this scope, and its outcome is dropped.
    template <class T>
    Task<InTime<T>> Within(double seconds, Task<T> task) {
        const auto shared = std::make_shared<Task<T>>(std::move(task));
        Keep(_scheduler.Until([shared] { return shared->IsDone(); }));
        Task<bool> wait = _scheduler.Until([&shared] { return shared->IsDone(); }, seconds);
        const bool done = co_await std::move(wait);
        if (!done) {
            co_return InTime<T>{};
        }
        if constexpr (std::is_void_v<T>) {
            shared->Take();
            co_return true;
        } else {
            co_return shared->Take();
        }
    }

    /// Not from within one of the scope's own tasks.
    void CancelAll();

    /// Whether any task is still running.
    [[nodiscard]] bool IsBusy() const;

private:
    template <class T>
    static Task<> Logged(Task<T> task) {
        try {
            co_await std::move(task);
        } catch (...) {
            LogFailure();
        }
    }

    static void LogFailure();
    void Keep(Task<> task);

    Scheduler& _scheduler;
    std::vector<Task<>> _tasks;
};

} // namespace Noruk::Engine
