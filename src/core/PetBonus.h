#pragma once

#include "core/EffectTotals.h"
#include "core/PetBook.h"

#include <string_view>

namespace Noruk::Core::PetBonus {

/// The companion's effect in full, and every other owned pet's at `codexShare`.
[[nodiscard]] EffectTotals From(const PetBook& book, std::string_view companionId, double codexShare);

} // namespace Noruk::Core::PetBonus
