#pragma once

#include "platform/desktop/ScreenRect.h"
#include "platform/input/WidgetClick.h"

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <thread>

namespace Noruk::Platform {

class ClickRouter;
class Desktop;
class InputSource;
struct PressCounts;

/// Counts every key and mouse-button press on the desktop, on a thread of its own, and queues the clicks that
/// concern the widget.
///
/// Players have to trust it, so all that ever leaves it is five counters and those clicks. Key codes are used to
/// recognise repeats and macros, and are never passed on, logged or stored. All members are for the main thread.
class GlobalInputHook {
public:
    explicit GlobalInputHook(Desktop& desktop);
    ~GlobalInputHook();

    GlobalInputHook(const GlobalInputHook&) = delete;
    GlobalInputHook& operator=(const GlobalInputHook&) = delete;

    /// Starts counting from zero; does nothing while running. Throws for a rate or burst that is not positive.
    void Start(int pressesPerSecond, int pressBurst);
    void Stop();
    [[nodiscard]] bool IsRunning() const { return _thread.joinable(); }

    /// Counted since the last `Start`, and only ever growing: the difference of two readings loses no press.
    [[nodiscard]] std::int64_t AcceptedPresses() const;
    [[nodiscard]] std::int64_t RateLimitedPresses() const;
    [[nodiscard]] std::int64_t InjectedPresses() const;
    [[nodiscard]] std::int64_t MacroSuspectPresses() const;
    [[nodiscard]] std::int64_t CallbackFaults() const;

    /// Until this is called, no click is on the widget.
    void SetWidgetRect(ScreenRect rect);

    /// While set, left and right presses anywhere else are queued as `OutsideDown`.
    void SetReportOutsideClicks(bool report);
    [[nodiscard]] bool ReportOutsideClicks() const;

    [[nodiscard]] std::optional<WidgetClick> TryDequeueClick();
    void DiscardClicks();

private:
    Desktop& _desktop;

    // Shared with the thread, which is left behind if it does not stop in time.
    std::shared_ptr<ClickRouter> _clicks;
    std::shared_ptr<PressCounts> _counts;
    std::shared_ptr<InputSource> _source;

    std::thread _thread;
    std::future<void> _finished;
};

} // namespace Noruk::Platform
