#include "engine/sdl/SdlHost.h"
#include "platform/SystemDesktop.h"
#include "platform/SystemUptime.h"
#include "platform/windows/LowLevelHooks.h"
#include "platform/windows/Win32Window.h"

namespace Noruk::Platform {
namespace {

/// "Local" makes it one copy for each signed-in user.
constexpr const wchar_t* MutexName = L"Local\\Noruk.DesktopWidget";

std::vector<RawInputDevice> RegisteredRawInputDevices() {
    UINT count = 0;
    GetRegisteredRawInputDevices(nullptr, &count, sizeof(RAWINPUTDEVICE));
    std::vector<RAWINPUTDEVICE> registered(count);
    if (count == 0 || GetRegisteredRawInputDevices(registered.data(), &count, sizeof(RAWINPUTDEVICE)) != count) {
        return {};
    }
    std::vector<RawInputDevice> devices;
    for (const RAWINPUTDEVICE& device : registered) {
        devices.push_back({.UsagePage = device.usUsagePage, .Usage = device.usUsage, .Flags = device.dwFlags});
    }
    return devices;
}

class WindowsDesktop final : public Desktop {
public:
    explicit WindowsDesktop(Engine::CanvasWindow& window) {
        if (const std::uintptr_t handle = window.NativeHandle()) {
            _window.emplace(window.Sdl(), reinterpret_cast<HWND>(handle));
        }
    }

    NativeWindow* EngineWindow() override { return _window ? &*_window : nullptr; }

    std::shared_ptr<InputSource> OpenInput() override {
        return std::make_shared<LowLevelHooks>(_window ? _window->Handle() : nullptr);
    }

    bool LockInstance(int waitMilliseconds) override {
        // Never released or closed: the next copy gets it as abandoned, once this process has really ended.
        static const HANDLE mutex = CreateMutexW(nullptr, FALSE, MutexName);
        if (!mutex) {
            return true;
        }
        const DWORD result = WaitForSingleObject(mutex, static_cast<DWORD>(waitMilliseconds));
        return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
    }

    double UptimeSeconds() override { return SystemUptime::Seconds(); }

    ProcessEnvironment Environment() override {
        return {
            .DpiAwareness = GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()),
            .RawInputDevices = RegisteredRawInputDevices(),
        };
    }

private:
    std::optional<Win32Window> _window;
};

} // namespace

std::unique_ptr<Desktop> OpenSystemDesktop(Engine::SdlHost& host) {
    return std::make_unique<WindowsDesktop>(host.Window());
}

} // namespace Noruk::Platform
