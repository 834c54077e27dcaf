#include "engine/Completion.h"
#include "engine/TaskScope.h"

#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Noruk::Engine {
namespace {

using testing::ElementsAre;

class TaskTest : public testing::Test {
protected:
    void Step(double seconds = 1) {
        _clock.Advance(seconds);
        _scheduler.Pump();
    }

    /// Notes its name and gives 7, after a delay unless that is 0; "fail" throws instead.
    Task<int> Work(std::string name, double seconds) {
        const auto held = _resource;
        if (seconds > 0) {
            co_await _scheduler.Delay(seconds);
        }
        _notes.push_back(name);
        if (name == "fail") {
            throw std::runtime_error("it broke");
        }
        co_return 7;
    }

    Task<> Await(Task<int> task) {
        const int value = co_await std::move(task);
        _notes.push_back("got " + std::to_string(value));
    }

    Task<> Then(Task<> wait, std::function<void()> action) {
        co_await std::move(wait);
        action();
    }

    Task<int> SumOfMany(int count) {
        int sum = 0;
        for (int i = 0; i < count; ++i) {
            sum += co_await Work("", 0);
        }
        co_return sum;
    }

    Task<> CountFrames() {
        for (;;) {
            co_await _scheduler.NextFrame();
            co_await _scheduler.Delay(0);
            _notes.emplace_back("two");
        }
    }

    ManualClock _clock;
    Scheduler _scheduler{_clock};
    std::vector<std::string> _notes;
    std::shared_ptr<int> _resource = std::make_shared<int>();
    TaskScope _scope{_scheduler};
};

TEST_F(TaskTest, FinishesBeforeItsCallerReturnsWhenItNeverWaits) {
    Task<int> sum = SumOfMany(100'000);
    ASSERT_TRUE(sum.IsDone());
    EXPECT_EQ(sum.Take(), 700'000);
}

TEST_F(TaskTest, ResumesWhenDueAndInTheOrderOfWaiting) {
    _scope.Run(Await(Work("slow", 3)));
    _scope.Run(Work("first", 2));
    _scope.Run(Work("second", 1.5));
    Step();
    EXPECT_THAT(_notes, ElementsAre());
    Step();
    EXPECT_THAT(_notes, ElementsAre("first", "second"));
    Step();
    EXPECT_THAT(_notes, ElementsAre("first", "second", "slow", "got 7"));
    EXPECT_FALSE(_scope.IsBusy());
}

TEST_F(TaskTest, AConditionThatThrowsFailsOnlyItsOwnTask) {
    Task<> broken =
        _scheduler.Until([this] { return _clock.Now() > 0 ? throw std::runtime_error("it broke") : false; });
    _scope.Run(Work("later", 2));
    Step();
    ASSERT_TRUE(broken.IsDone());
    EXPECT_THROW(broken.Take(), std::runtime_error);
    Step();
    EXPECT_THAT(_notes, ElementsAre("later"));
}

TEST_F(TaskTest, GoesOnOnceAPumpThroughFrameWaits) {
    _scope.Run(CountFrames());
    for (int i = 0; i < 5; ++i) {
        Step(0);
    }
    EXPECT_EQ(_notes.size(), 2U);
}

TEST_F(TaskTest, LogsAnExceptionThatNobodyCatchesAndRunsTheOthers) {
    const Testing::LogCapture log;
    _scope.Run(Await(Work("fail", 1)));
    _scope.Run(Work("other", 1));
    Step();
    EXPECT_THAT(_notes, ElementsAre("fail", "other"));
    EXPECT_EQ(log.Count("it broke"), 1);
}

TEST_F(TaskTest, NeverResumesIntoAnOwnerDestroyedEvenInTheSamePump) {
    auto owner = std::make_unique<TaskScope>(_scheduler);
    _scope.Run(Then(_scheduler.NextFrame(), [&] { owner.reset(); }));
    owner->Run(Await(Work("nested", 1)));
    owner->Run(owner->Within(5, Work("raced", 1)));
    EXPECT_EQ(_resource.use_count(), 3);
    Step();
    Step();
    EXPECT_THAT(_notes, ElementsAre());
    EXPECT_EQ(_resource.use_count(), 1);
}

TEST_F(TaskTest, OutlivesATimeOut) {
    auto late = _scope.Within(2, Work("late", 3));
    auto justInTime = _scope.Within(2, Work("just", 2));
    auto failing = _scope.Within(2, Work("fail", 1));
    auto withoutValue = _scope.Within(2, _scheduler.Delay(1));
    Step();
    EXPECT_THROW(failing.Take(), std::runtime_error);
    EXPECT_TRUE(withoutValue.Take());
    Step();
    EXPECT_EQ(justInTime.Take(), 7);
    EXPECT_EQ(late.Take(), std::nullopt);
    late = {};
    Step();
    EXPECT_THAT(_notes, ElementsAre("fail", "just", "late"));
    EXPECT_FALSE(_scope.IsBusy());
}

TEST_F(TaskTest, ContinuesFromACallbackOnlyAtTheNextPumpAndWithTheFirstOutcome) {
    const Completion<int> answer(_scheduler);
    _scope.Run(Await(answer.Wait()));
    answer.Resolve(1);
    answer.Resolve(2);
    answer.Fail(std::make_exception_ptr(std::runtime_error("late")));
    EXPECT_THAT(_notes, ElementsAre());
    Step();
    EXPECT_THAT(_notes, ElementsAre("got 1"));

    const Completion<> failed(_scheduler);
    failed.Fail(std::make_exception_ptr(std::runtime_error("no")));
    EXPECT_THROW(failed.Wait().Take(), std::runtime_error);
}

TEST_F(TaskTest, ResumesNothingInsideAModalLoop) {
    _scope.Run(Then(_scheduler.NextFrame(), [&] {
        Step(10);
        _notes.emplace_back("dialog closed");
    }));
    _scope.Run(Work("other", 5));
    Step();
    EXPECT_THAT(_notes, ElementsAre("dialog closed", "other"));
}

} // namespace
} // namespace Noruk::Engine
