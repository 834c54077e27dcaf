#include "platform/SystemUptime.h"

#include <windows.h>

namespace Noruk::Platform {

double SystemUptime::Seconds() {
    return static_cast<double>(GetTickCount64()) / 1000;
}

} // namespace Noruk::Platform
