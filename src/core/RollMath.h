#pragma once

/// Turns a random roll into a choice, the same way in every draw.
namespace Noruk::Core::RollMath {

/// Forces a roll into [0, 1).
[[nodiscard]] double Clamp01(double roll);
/// Picks uniformly among `count` items; count is at least 1.
[[nodiscard]] int Index(double roll, int count);

} // namespace Noruk::Core::RollMath
