#pragma once

#include "core/BattlePetBook.h"
#include "core/WeaponCodex.h"
#include "core/WeaponEnhance.h"
#include "session/PetRollResult.h"

#include <string>

namespace Noruk::Game {

// What came of a command, in one line for the footer.

[[nodiscard]] std::string ResultText(const Core::EnhanceResult& result);
[[nodiscard]] std::string ResultText(const Core::FusionResult& result);
[[nodiscard]] std::string ResultText(const Core::HatchResult& result, bool deployed);
[[nodiscard]] std::string ResultText(const PetRollResult& result);

} // namespace Noruk::Game
