#pragma once

#include <cassert>
#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace Noruk::Engine {

namespace Detail {

template <class T>
class TaskValue {
public:
    void return_value(T value) { _value.emplace(std::move(value)); }
    T TakeValue() { return std::move(*_value); }

private:
    std::optional<T> _value;
};

template <>
class TaskValue<void> {
public:
    void return_void() {}
    void TakeValue() {}
};

} // namespace Detail

/// A coroutine on the main thread. It runs as soon as it is called, so it may be done before its caller gets it;
/// after a wait, `Scheduler::Pump` resumes it between frames. `co_await` gives its value or rethrows its exception.
///
/// The task owns its coroutine. Destroying it cancels the work where it waits, with all that it is awaiting, and
/// runs the destructors of its locals. So await it, keep it, or hand it to the owner's `TaskScope`; it must only not
/// be destroyed from within itself.
///
/// Writing one: take parameters by value unless they are sure to outlive it, and do not make a capturing lambda a
/// coroutine. GCC 12 destroys twice a braced aggregate or a by-value capture that is written inside a `co_await`
/// expression: build requests and lambdas in a statement of their own.
template <class T = void>
class [[nodiscard]] Task {
public:
    class promise_type;

    /// No work: neither running nor done.
    Task() = default;
    Task(Task&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    Task& operator=(Task other) noexcept {
        std::swap(_coroutine, other._coroutine);
        return *this;
    }
    ~Task() {
        if (_coroutine) {
            _coroutine.destroy();
        }
    }

    [[nodiscard]] bool IsRunning() const { return _coroutine && !_coroutine.done(); }
    [[nodiscard]] bool IsDone() const { return _coroutine && _coroutine.done(); }

    /// Hands over the value of a task that is done, or rethrows what ended it.
    T Take() {
        assert(IsDone());
        return _coroutine.promise().Take();
    }

    auto operator co_await() && {
        struct Awaiter {
            Task Awaited;

            [[nodiscard]] bool await_ready() const { return !Awaited.IsRunning(); }
            void await_suspend(std::coroutine_handle<> caller) { Awaited._coroutine.promise().ContinueWith(caller); }
            T await_resume() { return Awaited.Take(); }
        };
        return Awaiter{std::move(*this)};
    }

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Task(Handle coroutine) : _coroutine(coroutine) {}

    Handle _coroutine;
};

template <class T>
class Task<T>::promise_type : public Detail::TaskValue<T> {
public:
    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept { return HandOver{}; }
    void unhandled_exception() { _error = std::current_exception(); }

    void ContinueWith(std::coroutine_handle<> caller) { _caller = caller; }

    T Take() {
        if (_error) {
            std::rethrow_exception(_error);
        }
        return this->TakeValue();
    }

private:
    struct HandOver : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise()._caller; }
    };

    std::coroutine_handle<> _caller = std::noop_coroutine();
    std::exception_ptr _error;
};

} // namespace Noruk::Engine
