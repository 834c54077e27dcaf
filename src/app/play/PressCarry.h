#pragma once

#include "base/Math.h"

namespace Noruk::Game {

/// Gathers fractions of a press from frame to frame and hands out the whole ones.
class PressCarry {
public:
    [[nodiscard]] std::int64_t Add(double presses) {
        double whole = 0;
        _fraction = std::modf(_fraction + presses, &whole);
        return Base::SaturatingCast<std::int64_t>(whole);
    }

private:
    double _fraction = 0;
};

} // namespace Noruk::Game
