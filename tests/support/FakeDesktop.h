#pragma once

#include "engine/canvas/Geometry.h"
#include "platform/Desktop.h"
#include "support/FakeWindow.h"

namespace Noruk::Testing {

/// A desktop for a test to script. What is typed and clicked goes through the real hook and the real widget; it has
/// been counted and queued by the time each call returns, and the next frame sees it.
class FakeDesktop final : public Platform::Desktop {
public:
    FakeWindow Window;
    bool HasWindow = true;

    /// Another program's window lies over this area.
    Platform::ScreenRect Covered;

    /// Called whenever the hook asks what is on top; a test may throw from it.
    std::function<void()> OnCoverAsked;

    /// Another copy of the game holds the lock for this long after it is first asked for.
    int OtherCopyRunsForMs = 0;
    std::function<void()> WhileWaitingForLock;

    double Uptime = 1000;

    /// The time on input events. It is apart from the uptime, so that typing earns no idle time.
    double InputMs = 1000;

    Platform::ProcessEnvironment Process;

    /// Presses and releases keys as a person would: slowly and unevenly enough for every one to be accepted.
    void TypeKeys(int count);

    void MoveTo(Platform::ScreenPoint point);
    void ButtonDown(Platform::MouseButton button = Platform::MouseButton::Left);
    void ButtonUp(Platform::MouseButton button = Platform::MouseButton::Left);
    void Click(Platform::ScreenPoint point, Platform::MouseButton button = Platform::MouseButton::Left);
    void TurnWheel(int notches);

    /// One event exactly as given, stamped with `InputMs`. It is lost when no hook runs.
    void Send(Platform::InputEvent event);

    /// The desktop's pixel for a point of the game's window, such as the middle of a node's `ScreenBounds`.
    [[nodiscard]] Platform::ScreenPoint FromEngine(Engine::Vec2 screen) const;

    Platform::NativeWindow* EngineWindow() override { return HasWindow ? &Window : nullptr; }
    std::shared_ptr<Platform::InputSource> OpenInput() override;
    bool LockInstance(int waitMilliseconds) override;
    double UptimeSeconds() override { return Uptime; }
    Platform::ProcessEnvironment Environment() override { return Process; }

private:
    class Input;

    void PauseLikeAPerson();

    std::shared_ptr<Input> _input;
    int _presses = 0;
};

} // namespace Noruk::Testing
