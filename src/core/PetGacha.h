#pragma once

#include "core/GradeDraw.h"
#include "core/PetInfo.h"

#include <cstdint>
#include <span>

namespace Noruk::Core {

/// The companion-pet draw. Its price rises with every different pet registered, not with every draw; its odds never
/// change. The pets must outlive it.
class PetGacha : public GradeDraw {
public:
    /// Throws when nothing could be drawn.
    PetGacha(std::span<const PetInfo> pets, std::span<const WeaponGradeInfo> grades, std::int64_t cost,
             double costGrowth);

    /// The price of the first draw.
    [[nodiscard]] std::int64_t Cost() const { return _cost; }
    [[nodiscard]] std::int64_t CostAt(int registered) const;

    /// Pays and draws; null, with no roll taken, when the price cannot be paid.
    [[nodiscard]] const PetInfo* TryRoll(RandomSource& random, std::int64_t availableStacks, std::int64_t& spentStacks,
                                         int registered) const;
    /// Draws for free.
    [[nodiscard]] const PetInfo& Roll(RandomSource& random) const { return _pets[Pick(random)]; }
    [[nodiscard]] const PetInfo& Roll(double gradeRoll, double pickRoll) const {
        return _pets[Pick(gradeRoll, pickRoll)];
    }

private:
    std::span<const PetInfo> _pets;
    std::int64_t _cost;
    double _costGrowth;
};

} // namespace Noruk::Core
