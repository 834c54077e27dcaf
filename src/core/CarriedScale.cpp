#include "core/CarriedScale.h"

#include "base/Math.h"

#include <algorithm>
#include <cmath>

namespace Noruk::Core {

std::int64_t CarriedScale::Scale(std::int64_t value, double multiplier) {
    if (multiplier == 1) {
        return value;
    }
    const double exact = std::max(0.0, multiplier) * static_cast<double>(value) + _carry;
    _carry = std::isfinite(exact) ? exact - std::floor(exact) : 0;
    return Base::RoundDown(exact);
}

} // namespace Noruk::Core
