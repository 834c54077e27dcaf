#pragma once

#include <chrono>

namespace Noruk::Platform {

/// What the real input sources put into `InputEvent::PreciseMs`.
[[nodiscard]] inline double PreciseNowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace Noruk::Platform
