#include "platform/PlatformDiagnostics.h"
#include "platform/SingleInstance.h"
#include "support/FakeDesktop.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Noruk::Platform {
namespace {

TEST(SingleInstance, WaitsOutOfSightAndComesBackOnlyToRun) {
    const struct {
        int otherRunsMs;
        bool visible, acquired, visibleAfter;
    } cases[] = {
        {0, true, true, true}, {3000, true, true, true}, {3000, false, true, false}, {20000, true, false, false}};
    for (const auto& [otherRunsMs, visible, acquired, visibleAfter] : cases) {
        Testing::FakeDesktop desktop;
        desktop.OtherCopyRunsForMs = otherRunsMs;
        desktop.Window.Visible = visible;
        desktop.WhileWaitingForLock = [&] { EXPECT_FALSE(desktop.Window.Visible); };
        EXPECT_EQ(SingleInstance::TryAcquire(desktop, 15000), acquired) << otherRunsMs;
        EXPECT_EQ(desktop.Window.Visible, visibleAfter) << otherRunsMs;
    }
}

TEST(PlatformDiagnostics, LogsAwarenessAndRawInput) {
    const Testing::LogCapture log;
    Testing::FakeDesktop desktop;
    desktop.Process = {.DpiAwareness = 2};
    PlatformDiagnostics::LogEnvironment(desktop);
    desktop.Process = {.DpiAwareness = -1, .RawInputDevices = {{1, 6, 256}}};
    PlatformDiagnostics::LogEnvironment(desktop);
    EXPECT_THAT(log.Lines(),
                testing::ElementsAre("[PlatformDiagnostics] DPI 인식 모니터별",
                                     "[PlatformDiagnostics] 이 프로세스가 등록한 Raw Input 장치 없음",
                                     "[PlatformDiagnostics] DPI 인식 알 수 없음(-1)",
                                     "[PlatformDiagnostics] Raw Input 등록: page 0x01 usage 0x06 flags 0x100"));
}

} // namespace
} // namespace Noruk::Platform
