#pragma once

#include <cstdint>

namespace Noruk::Core {

/// Scales whole amounts one after another and carries the fractions along, so that 1.5 times a run of 1s gives
/// 1, 2, 1, 2 and a small bonus is never rounded away.
class CarriedScale {
public:
    [[nodiscard]] std::int64_t Scale(std::int64_t value, double multiplier);

private:
    double _carry = 0;
};

} // namespace Noruk::Core
