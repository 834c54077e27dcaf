#pragma once

#include "base/TaggedLog.h"

namespace Noruk::Game {

/// Every piece of the driver logs under its front door's name.
inline constexpr Base::TaggedLog DriverLog{"WidgetBootstrap"};

} // namespace Noruk::Game
