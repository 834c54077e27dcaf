#pragma once

#include "platform/Desktop.h"

#include <memory>

namespace Noruk::Engine {
class SdlHost;
}

namespace Noruk::Platform {

/// The desktop that this build is for, around the host's window. The host must outlive it.
[[nodiscard]] std::unique_ptr<Desktop> OpenSystemDesktop(Engine::SdlHost& host);

} // namespace Noruk::Platform
