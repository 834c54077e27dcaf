#include "core/RollMath.h"

#include <algorithm>

namespace Noruk::Core::RollMath {

double Clamp01(double roll) {
    constexpr double JustBelowOne = 0.9999999999;
    return roll >= 1 ? JustBelowOne : std::max(0.0, roll);
}

int Index(double roll, int count) {
    return std::min(count - 1, static_cast<int>(Clamp01(roll) * count));
}

} // namespace Noruk::Core::RollMath
