#include "base/Text.h"
#include "platform/Desktop.h"
#include "platform/GlobalInputHook.h"
#include "support/LogCapture.h"
#include "support/posix/NestedDesktop.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Last, because of Xlib's macros.
#include "platform/x11/RawInputSource.h"

namespace Noruk::Platform {
namespace {

/// X11's input, with the whole screen for the game's window.
struct BareDesktop final : Desktop {
    NativeWindow* EngineWindow() override { return nullptr; }
    std::shared_ptr<InputSource> OpenInput() override { return std::make_shared<RawInputSource>(Screen.Root()); }
    bool LockInstance(int /*waitMilliseconds*/) override { return true; }
    double UptimeSeconds() override { return 0; }
    ProcessEnvironment Environment() override { return {}; }

    X11Connection Screen;
};

TEST(Threads, TheRealHookRunsBesideAMainThreadThatUsesX11Too) {
    constexpr int Rounds = 4;
    Testing::NestedDesktop nested;
    setenv("DISPLAY", std::string(Base::Trim(nested.RunTool({"printenv", "DISPLAY"}))).c_str(), 1);
    BareDesktop desktop;
    GlobalInputHook hook(desktop);

    for (int run = 0; run < 2; ++run) {
        const Testing::LogCapture log;
        hook.Start(100, 100);
        ASSERT_TRUE(Testing::Eventually([&] { return log.Has("훅 설치"); }));
        hook.SetWidgetRect(Testing::NestedDesktop::Screen);
        for (int round = 1; round <= Rounds; ++round) {
            nested.PressKey("a");
            nested.InjectKey();
            nested.Click({100 * round, 100});
            ASSERT_TRUE(Testing::Eventually([&] {
                hook.SetWidgetRect({0, 0, 1000 + desktop.Screen.QueryPointer().Position.X, 800});
                return hook.TryDequeueClick().has_value();
            }));
            EXPECT_EQ(hook.AcceptedPresses(), 2 * round);
        }
        nested.PressKey("a"); // It is stopped with input on the way.
        hook.Stop();
    }
}

} // namespace
} // namespace Noruk::Platform
