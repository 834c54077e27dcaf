#pragma once

#include "engine/canvas/Color.h"
#include "session/PetRollResult.h"

namespace Noruk::Game {

/// The timing and colours of one pet draw's card. A draw that raises the pet's level has a second beat: its numbers
/// count up and then pop, the more so when that level is the last.
struct PetRevealScript {
    /// One moment of the card. Every curve runs from 0 to 1.
    struct Moment {
        float Age = 0;
        float SinceReveal = 0; ///< negative while the seal charges
        float Summon = 0;
        float Count = 0;
        float Pop = 0; ///< jumps to 1 when the count ends, and falls back

        [[nodiscard]] bool IsRevealed() const { return SinceReveal >= 0; }
        [[nodiscard]] float SincePop() const { return SinceReveal - PopAt; }
    };

    static constexpr float CountAt = 0.85F;
    static constexpr float PopAt = 1.4F;

    float RevealAt = 0;
    float Seconds = 0;
    bool LevelsUp = false;
    bool ReachesCap = false;
    Engine::Color RevealColor;
    Engine::Color LevelColor;

    [[nodiscard]] static PetRevealScript For(const PetRollResult& result);
    [[nodiscard]] Moment At(float age) const;
};

} // namespace Noruk::Game
