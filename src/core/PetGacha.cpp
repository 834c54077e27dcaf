#include "core/PetGacha.h"

#include "core/CheckRange.h"
#include "core/UpgradeCost.h"

namespace Noruk::Core {

PetGacha::PetGacha(std::span<const PetInfo> pets, std::span<const WeaponGradeInfo> grades, std::int64_t cost,
                   double costGrowth)
    : GradeDraw(GradesOf(pets), grades), _pets(pets), _cost(cost), _costGrowth(costGrowth) {
    CheckRange(cost >= 0, "cost");
    CheckRange(costGrowth >= 1, "costGrowth");
    if (IsEmpty()) {
        throw Base::ArgumentError("뽑기에서 나올 펫이 없다");
    }
}

std::int64_t PetGacha::CostAt(int registered) const {
    return UpgradeCost::At(static_cast<double>(_cost), _costGrowth, registered);
}

const PetInfo* PetGacha::TryRoll(RandomSource& random, std::int64_t availableStacks, std::int64_t& spentStacks,
                                 int registered) const {
    return UpgradeCost::TryPay(CostAt(registered), availableStacks, spentStacks) ? &Roll(random) : nullptr;
}

} // namespace Noruk::Core
