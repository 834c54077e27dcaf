#pragma once

#include "platform/desktop/InputSource.h"

#include <windows.h>

#include <atomic>

namespace Noruk::Platform {

/// The desktop's input through a low-level keyboard hook and a low-level mouse hook, and the message loop they need.
class LowLevelHooks final : public InputSource {
public:
    /// The window may be null.
    explicit LowLevelHooks(HWND engineWindow) : _engineWindow(engineWindow) {}

    void Run(const Listener& listener, const std::function<void()>& ready) override;
    void Interrupt() override;
    [[nodiscard]] bool IsEngineWindowAt(ScreenPoint point) override;

private:
    HWND _engineWindow;
    std::atomic<DWORD> _threadId = 0;
    std::atomic<bool> _interrupted = false;
};

} // namespace Noruk::Platform
