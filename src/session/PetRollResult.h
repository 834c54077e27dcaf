#pragma once

#include "core/PetInfo.h"

#include <string>

namespace Noruk::Game {

/// One companion-pet draw.
struct PetRollResult {
    const Core::PetInfo* Pet = nullptr; ///< The book's own; never null.
    int Copies = 0;                     ///< Held after the draw.
    int Level = 0;
    int MaxLevel = 0; ///< 0 or less for no cap.
    double EffectBefore = 0;
    double EffectAfter = 0;
    bool Equipped = false; ///< The draw made it the companion.
    std::string GradeName;

    [[nodiscard]] bool IsNew() const { return Copies == 1; }
    [[nodiscard]] bool LeveledUp() const { return !IsNew() && Level > 0 && (MaxLevel <= 0 || MaxLevel >= Copies); }
    [[nodiscard]] bool IsMaxed() const { return MaxLevel > 0 && Level >= MaxLevel; }
};

} // namespace Noruk::Game
