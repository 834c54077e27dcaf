#pragma once

#include "base/TaggedLog.h"

namespace Noruk::Platform {

/// The hook and each system's source of input log under one name.
inline constexpr Base::TaggedLog HookLog{"GlobalInputHook"};

} // namespace Noruk::Platform
