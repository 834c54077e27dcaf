#include "core/UpgradeCost.h"

#include "base/Math.h"

#include <algorithm>
#include <cmath>

namespace Noruk::Core::UpgradeCost {

std::int64_t At(double costBase, double costGrowth, int level) {
    return Base::RoundEven(std::pow(costGrowth, std::max(0, level)) * costBase);
}

bool TryPay(std::int64_t cost, std::int64_t availableStacks, std::int64_t& spentStacks) {
    if (cost < 0 || availableStacks < cost) {
        return false;
    }
    Base::AddTo(spentStacks, cost);
    return true;
}

} // namespace Noruk::Core::UpgradeCost
