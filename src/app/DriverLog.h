#pragma once

#include "services/ClientLog.h"

namespace Noruk::Game {

/// Every piece of the driver logs under its front door's name.
inline constexpr ClientLog DriverLog{"WidgetBootstrap"};

} // namespace Noruk::Game
