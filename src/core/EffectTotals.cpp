#include "core/EffectTotals.h"

#include "base/Math.h"

#include <algorithm>

namespace Noruk::Core {

EffectTotals EffectTotals::Sum(std::initializer_list<EffectTotals> parts) {
    EffectTotals sum;
    for (const EffectTotals& part : parts) {
        for (std::size_t effect = 0; effect < sum._totals.size(); ++effect) {
            sum._totals[effect] += part._totals[effect];
        }
    }
    return sum;
}

void EffectTotals::Add(PetEffect effect, double value) {
    if (effect != PetEffect::None) {
        _totals[static_cast<std::size_t>(effect)] += value;
    }
}

double EffectTotals::CounterLossMultiplier() const {
    return std::max(0.0, 1 - Total(PetEffect::CounterLoss));
}

int EffectTotals::StepsReduction() const {
    constexpr double SummingError = 1e-9; // Ten tenths of a step are one step.
    return Base::RoundDown<int>(Total(PetEffect::Steps) + SummingError);
}

} // namespace Noruk::Core
