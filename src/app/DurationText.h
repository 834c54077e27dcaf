#pragma once

#include <string>

namespace Noruk::Game {

/// A short translated duration: seconds below a minute, minutes below an hour, then hours and minutes.
[[nodiscard]] std::string DurationText(double seconds);

} // namespace Noruk::Game
