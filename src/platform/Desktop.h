#pragma once

#include "platform/desktop/InputSource.h"
#include "platform/desktop/NativeWindow.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Noruk::Platform {

/// A kind of device whose raw input this process has asked Windows for.
struct RawInputDevice {
    std::uint16_t UsagePage = 0;
    std::uint16_t Usage = 0;
    std::uint32_t Flags = 0;
};

/// The settings of this process that can explain misplaced or missing input.
struct ProcessEnvironment {
    int DpiAwareness = 0; ///< 0 none, 1 of the system, 2 of each monitor.
    std::vector<RawInputDevice> RawInputDevices{};
};

/// Everything that the game needs of the desktop it runs on: Windows, X11, or a fake in tests.
///
/// The driver holds one and hands it to `SingleInstance`, `GlobalInputHook`, `DesktopWidgetWindow` and
/// `PlatformDiagnostics`, and it must outlive them. Main thread only.
class Desktop {
public:
    virtual ~Desktop() = default;

    /// The engine's main window; null when this desktop cannot get hold of it.
    [[nodiscard]] virtual NativeWindow* EngineWindow() = 0;

    /// A source for one run of the input hook. It depends on nothing else, so it may outlive the desktop.
    [[nodiscard]] virtual std::shared_ptr<InputSource> OpenInput() = 0;

    /// Waits for the lock that one copy of the game holds at a time, and keeps it until the process ends.
    /// Also true when no lock can be made at all: the game then runs unguarded.
    [[nodiscard]] virtual bool LockInstance(int waitMilliseconds) = 0;

    /// Seconds since the machine started: monotonic, counting on through sleep, deaf to the PC clock.
    [[nodiscard]] virtual double UptimeSeconds() = 0;

    [[nodiscard]] virtual ProcessEnvironment Environment() = 0;
};

} // namespace Noruk::Platform
