#include "platform/PlatformDiagnostics.h"

#include "base/TaggedLog.h"
#include "platform/Desktop.h"

#include <fmt/core.h>

namespace Noruk::Platform {
namespace {

constexpr Base::TaggedLog Log{"PlatformDiagnostics"};

std::string AwarenessName(int awareness) {
    switch (awareness) {
    case 0: return "없음(좌표가 배율만큼 가상화됨)";
    case 1: return "시스템";
    case 2: return "모니터별";
    default: return fmt::format("알 수 없음({})", awareness);
    }
}

} // namespace

void PlatformDiagnostics::LogEnvironment(Desktop& desktop) {
    const ProcessEnvironment environment = desktop.Environment();
    Log.Info("DPI 인식 {0}", AwarenessName(environment.DpiAwareness));
    if (environment.RawInputDevices.empty()) {
        Log.Info("이 프로세스가 등록한 Raw Input 장치 없음");
    }
    for (const RawInputDevice& device : environment.RawInputDevices) {
        Log.Info("Raw Input 등록: {0}", fmt::format("page 0x{:02X} usage 0x{:02X} flags 0x{:X}", device.UsagePage,
                                                    device.Usage, device.Flags));
    }
}

} // namespace Noruk::Platform
