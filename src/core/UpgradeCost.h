#pragma once

#include <cstdint>

/// The price rule and the payment check that the upgrade tracks, the box shop and the pet draw share.
namespace Noruk::Core::UpgradeCost {

/// costBase × costGrowth ^ level, rounded with ties to even; saturates.
[[nodiscard]] std::int64_t At(double costBase, double costGrowth, int level);
/// Adds the cost to `spentStacks` when it can be afforded.
[[nodiscard]] bool TryPay(std::int64_t cost, std::int64_t availableStacks, std::int64_t& spentStacks);

} // namespace Noruk::Core::UpgradeCost
