#include "core/PetGacha.h"

#include "core/CheckRange.h"
#include "core/UpgradeCost.h"

namespace Noruk::Core {

namespace {

/// A bad price is reported before a bad grade row, which the draw's base would throw for first.
std::span<const PetInfo> Priced(std::span<const PetInfo> pets, std::int64_t cost, double costGrowth) {
    CheckRange(cost >= 0, "cost");
    CheckRange(costGrowth >= 1, "costGrowth");
    return pets;
}

} // namespace

PetGacha::PetGacha(std::span<const PetInfo> pets, std::span<const WeaponGradeInfo> grades, std::int64_t cost,
                   double costGrowth)
    : GradeDraw(GradesOf(Priced(pets, cost, costGrowth)), grades), _pets(pets), _cost(cost), _costGrowth(costGrowth) {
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
