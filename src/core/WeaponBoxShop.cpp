#include "core/WeaponBoxShop.h"

#include "base/Math.h"
#include "core/CheckRange.h"
#include "core/UpgradeCost.h"

namespace Noruk::Core {

WeaponBoxShop::WeaponBoxShop(std::int64_t cost) : _cost(cost) {
    CheckRange(cost >= 0, "cost");
}

bool WeaponBoxShop::TryBuy(int& boxes, std::int64_t availableStacks, std::int64_t& spentStacks) const {
    if (!Enabled() || !UpgradeCost::TryPay(_cost, availableStacks, spentStacks)) {
        return false;
    }
    Base::AddTo(boxes, 1);
    return true;
}

} // namespace Noruk::Core
