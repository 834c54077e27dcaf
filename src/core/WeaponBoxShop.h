#pragma once

#include <cstdint>

namespace Noruk::Core {

/// Sells weapon boxes at a fixed price; a price of 0 closes the shop.
class WeaponBoxShop {
public:
    explicit WeaponBoxShop(std::int64_t cost);

    [[nodiscard]] std::int64_t Cost() const { return _cost; }
    [[nodiscard]] bool Enabled() const { return _cost > 0; }
    /// Buys one box; a refusal changes nothing.
    [[nodiscard]] bool TryBuy(int& boxes, std::int64_t availableStacks, std::int64_t& spentStacks) const;

private:
    std::int64_t _cost;
};

} // namespace Noruk::Core
