#pragma once

#include "panel/pages/pet/PetFace.h"
#include "panel/pages/pet/PetModel.h"

namespace Noruk::Game {

/// The card of the companion at `index` of the model's pets.
[[nodiscard]] PetFace CompanionFace(const PetModel& model, int index);

} // namespace Noruk::Game
