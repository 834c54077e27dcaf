#include "support/FakeDesktop.h"

#include <cmath>
#include <condition_variable>
#include <mutex>

namespace Noruk::Testing {

using Platform::InputKind;

/// Parks the hook's thread and lends its listener to the test's, which keeps tests in step without any waiting.
class FakeDesktop::Input final : public Platform::InputSource {
public:
    explicit Input(FakeDesktop& desktop) : _desktop(desktop) {}

    void Run(const Listener& listener, const std::function<void()>& ready) override {
        std::unique_lock lock(_mutex);
        _listener = &listener;
        _changed.notify_all();
        ready();
        _changed.wait(lock, [this] { return _interrupted; });
    }

    void Interrupt() override {
        const std::scoped_lock lock(_mutex);
        _interrupted = true;
        _changed.notify_all();
    }

    bool IsEngineWindowAt(Platform::ScreenPoint point) override {
        if (_desktop.OnCoverAsked) {
            _desktop.OnCoverAsked();
        }
        return _desktop.Window.Rect.Contains(point) && !_desktop.Covered.Contains(point);
    }

    void Deliver(const Platform::InputEvent& event) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _listener != nullptr || _interrupted; });
        if (!_interrupted) {
            (*_listener)(event);
        }
    }

private:
    FakeDesktop& _desktop;
    std::mutex _mutex;
    std::condition_variable _changed;
    const Listener* _listener = nullptr;
    bool _interrupted = false;
};

void FakeDesktop::TypeKeys(int count) {
    constexpr int Letters = 26;
    for (int i = 0; i < count; ++i) {
        PauseLikeAPerson();
        const int key = 'A' + _presses % Letters;
        Send({.Kind = InputKind::KeyDown, .Key = key});
        Send({.Kind = InputKind::KeyUp, .Key = key});
    }
}

void FakeDesktop::MoveTo(Platform::ScreenPoint point) {
    Window.Mouse.Position = point;
    Send({.Kind = InputKind::MouseMove});
}

void FakeDesktop::ButtonDown(Platform::MouseButton button) {
    PauseLikeAPerson();
    Window.Mouse.LeftDown |= button == Platform::MouseButton::Left;
    const Platform::ScreenPoint at = Window.Mouse.Position;
    if (button == Platform::MouseButton::Left && Window.Visible && Window.Rect.Contains(at) && !Covered.Contains(at) &&
        Window.ActivationQuery && Window.ActivationQuery()) {
        Window.InFront = FakeWindow::Own;
    }
    Send({.Kind = InputKind::ButtonDown, .Button = button, .Position = at});
}

void FakeDesktop::ButtonUp(Platform::MouseButton button) {
    Window.Mouse.LeftDown &= button != Platform::MouseButton::Left;
    Send({.Kind = InputKind::ButtonUp, .Button = button, .Position = Window.Mouse.Position});
}

void FakeDesktop::Click(Platform::ScreenPoint point, Platform::MouseButton button) {
    MoveTo(point);
    ButtonDown(button);
    ButtonUp(button);
}

void FakeDesktop::TurnWheel(int notches) {
    Send({.Kind = InputKind::Wheel, .Wheel = notches * Platform::WheelDelta, .Position = Window.Mouse.Position});
}

void FakeDesktop::Send(Platform::InputEvent event) {
    event.TimeMs = static_cast<std::uint32_t>(static_cast<std::int64_t>(InputMs));
    event.PreciseMs = InputMs;
    if (_input) {
        _input->Deliver(event);
    }
}

Platform::ScreenPoint FakeDesktop::FromEngine(Engine::Vec2 screen) const {
    return {Window.Rect.Left + static_cast<int>(std::lround(screen.X)),
            Window.Rect.Bottom - static_cast<int>(std::lround(screen.Y))};
}

std::shared_ptr<Platform::InputSource> FakeDesktop::OpenInput() {
    _input = std::make_shared<Input>(*this);
    return _input;
}

bool FakeDesktop::LockInstance(int waitMilliseconds) {
    if (OtherCopyRunsForMs > 0 && waitMilliseconds > 0 && WhileWaitingForLock) {
        WhileWaitingForLock();
    }
    return OtherCopyRunsForMs <= waitMilliseconds;
}

void FakeDesktop::PauseLikeAPerson() {
    constexpr int ShortestPauseMs = 110;
    constexpr int Rhythms = 5;
    constexpr int RhythmStepMs = 30;
    InputMs += ShortestPauseMs + _presses++ % Rhythms * RhythmStepMs;
}

} // namespace Noruk::Testing
