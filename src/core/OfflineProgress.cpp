#include "core/OfflineProgress.h"

#include "base/Math.h"

#include <algorithm>

namespace Noruk::Core::OfflineProgress {

std::int64_t Stacks(double offlineSeconds, double stacksPerSecond, double maxHours) {
    if (offlineSeconds <= 0 || stacksPerSecond <= 0 || maxHours <= 0) {
        return 0;
    }
    return Base::RoundDown(std::min(offlineSeconds, maxHours * SecondsPerHour) * stacksPerSecond);
}

} // namespace Noruk::Core::OfflineProgress
