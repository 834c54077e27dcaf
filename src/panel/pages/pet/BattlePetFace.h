#pragma once

#include "panel/pages/pet/PetFace.h"
#include "panel/pages/pet/PetModel.h"

namespace Noruk::Game {

/// The card of a species: undiscovered, an egg or hatched. The model must have its battle pets.
[[nodiscard]] PetFace BattlePetFace(const PetModel& model, int index);

} // namespace Noruk::Game
