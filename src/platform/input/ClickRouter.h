#pragma once

#include "platform/desktop/InputSource.h"
#include "platform/input/ClickQueue.h"

#include <atomic>

namespace Noruk::Platform {

/// Picks the widget's clicks out of the desktop's mouse events. A point is on the widget when it lies in the widget's
/// rectangle and no other window covers it there.
///
/// `Handle` is for the hook's thread, the rest for the main thread.
class ClickRouter {
public:
    void Handle(const InputEvent& event, InputSource& source);

    void SetWidgetRect(ScreenRect rect);
    void SetReportOutside(bool report) { _reportOutside = report; }
    [[nodiscard]] bool ReportOutside() const { return _reportOutside; }
    [[nodiscard]] ClickQueue& Clicks() { return _clicks; }

private:
    [[nodiscard]] bool IsOnWidget(ScreenPoint point, InputSource& source) const;
    void TurnWheel(int delta);

    ClickQueue _clicks;

    // Not one unit: a click during a move may see a mix of two rectangles, and the test for cover still holds.
    std::atomic<int> _left = 0;
    std::atomic<int> _top = 0;
    std::atomic<int> _right = 0;
    std::atomic<int> _bottom = 0;

    std::atomic<bool> _reportOutside = false;
    int _wheelRemainder = 0;
};

} // namespace Noruk::Platform
