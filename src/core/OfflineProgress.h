#pragma once

#include <cstdint>

namespace Noruk::Core::OfflineProgress {

inline constexpr double SecondsPerHour = 3600;

/// The whole idle presses earned while away, of which at most `maxHours` count.
[[nodiscard]] std::int64_t Stacks(double offlineSeconds, double stacksPerSecond, double maxHours);

} // namespace Noruk::Core::OfflineProgress
