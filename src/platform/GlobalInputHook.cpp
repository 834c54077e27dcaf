#include "platform/GlobalInputHook.h"

#include "platform/Desktop.h"
#include "platform/input/ClickRouter.h"
#include "platform/input/HookLog.h"
#include "platform/input/PressCounter.h"

#include <chrono>
#include <exception>
#include <string>

namespace Noruk::Platform {
namespace {

constexpr std::chrono::milliseconds StartTimeout{1000};
constexpr std::chrono::milliseconds StopTimeout{1000};

/// The hook's thread, with everything that it uses.
struct HookThread {
    std::shared_ptr<PressCounts> Counts;
    PressCounter Presses;
    std::shared_ptr<ClickRouter> Clicks;
    std::shared_ptr<InputSource> Source;
    std::promise<void> Ready{};
    std::promise<void> Finished{};

    void operator()() {
        Source->Run([this](const InputEvent& event) { Handle(event); }, [this] { Ready.set_value(); });
        Finished.set_value();
    }

    // Runs inside the desktop's input path, which nothing may leave by an exception.
    void Handle(const InputEvent& event) noexcept {
        try {
            // In this order, a frame that sees a click also sees its press.
            Presses.Handle(event);
            Clicks->Handle(event, *Source);
        } catch (const std::exception& fault) {
            ReportFault(fault.what());
        } catch (...) {
            ReportFault("알 수 없는 예외");
        }
    }

    void ReportFault(const char* what) noexcept {
        if (++Counts->Faults != 1) {
            return;
        }
        try {
            HookLog.Error("훅 콜백 예외 — 이후는 개수만 센다: {0}", what);
        } catch (...) {
            // The fault is counted, and the event goes on its way all the same.
        }
    }
};

} // namespace

GlobalInputHook::GlobalInputHook(Desktop& desktop)
    : _desktop(desktop), _clicks(std::make_shared<ClickRouter>()), _counts(std::make_shared<PressCounts>()) {}

GlobalInputHook::~GlobalInputHook() {
    Stop();
}

void GlobalInputHook::Start(int pressesPerSecond, int pressBurst) {
    if (IsRunning()) {
        return;
    }
    const auto counts = std::make_shared<PressCounts>();
    HookThread hookThread{
        .Counts = counts,
        .Presses = PressCounter(*counts, pressesPerSecond, pressBurst),
        .Clicks = _clicks,
        .Source = _desktop.OpenInput(),
    };
    _counts = counts;
    _source = hookThread.Source;
    _finished = hookThread.Finished.get_future();
    DiscardClicks();

    // Hooks that take longer than this simply come a little later.
    const std::future<void> ready = hookThread.Ready.get_future();
    _thread = std::thread(std::move(hookThread));
    ready.wait_for(StartTimeout);
}

void GlobalInputHook::Stop() {
    if (!IsRunning()) {
        return;
    }
    _source->Interrupt();
    if (_finished.wait_for(StopTimeout) == std::future_status::ready) {
        _thread.join();
    } else {
        HookLog.Warning("훅 스레드가 제때 끝나지 않았다");
        _thread.detach();
    }
    _source.reset();
}

std::int64_t GlobalInputHook::AcceptedPresses() const {
    return _counts->Accepted;
}

std::int64_t GlobalInputHook::RateLimitedPresses() const {
    return _counts->RateLimited;
}

std::int64_t GlobalInputHook::InjectedPresses() const {
    return _counts->Injected;
}

std::int64_t GlobalInputHook::MacroSuspectPresses() const {
    return _counts->MacroSuspect;
}

std::int64_t GlobalInputHook::CallbackFaults() const {
    return _counts->Faults;
}

void GlobalInputHook::SetWidgetRect(ScreenRect rect) {
    _clicks->SetWidgetRect(rect);
}

void GlobalInputHook::SetReportOutsideClicks(bool report) {
    _clicks->SetReportOutside(report);
}

bool GlobalInputHook::ReportOutsideClicks() const {
    return _clicks->ReportOutside();
}

std::optional<WidgetClick> GlobalInputHook::TryDequeueClick() {
    return _clicks->Clicks().TryPop();
}

void GlobalInputHook::DiscardClicks() {
    _clicks->Clicks().Clear();
}

} // namespace Noruk::Platform
