#pragma once

#include "base/Errors.h"

namespace Noruk::Core {

/// Throws an out-of-range error that names the value.
inline void CheckRange(bool inRange, const char* name) {
    if (!inRange) {
        throw Base::OutOfRangeError(name);
    }
}

[[nodiscard]] constexpr bool IsChance(double value) {
    return value >= 0 && value <= 1;
}

} // namespace Noruk::Core
