#include "core/PetBonus.h"

namespace Noruk::Core::PetBonus {

EffectTotals From(const PetBook& book, std::string_view companionId, double codexShare) {
    EffectTotals totals;
    for (const PetInfo& pet : book.All()) {
        totals.Add(pet.Effect, (pet.Id == companionId ? 1 : codexShare) * book.EffectOf(pet.Id));
    }
    return totals;
}

} // namespace Noruk::Core::PetBonus
