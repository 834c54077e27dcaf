#pragma once

#include "core/WeaponEnhance.h"

namespace Noruk::Game {

/// One instant of the enhance card. Until the reveal, nothing in it depends on the outcome.
struct EnhanceMoment {
    enum class Phase { Suspense, Failure, Success };

    /// When the second pulse of the top level starts, from the reveal; it lasts as long again.
    static constexpr float EncoreAt = 0.55F;

    Phase Now = Phase::Suspense;
    bool Maxed = false; ///< A success that reached the top level.
    float Age = 0;
    float SinceReveal = 0; ///< Negative during the suspense.

    // From 0 to 1.
    float Charge = 0; ///< Full a breath before the reveal.
    float Throb = 0;  ///< Three heartbeats while it charges.
    float Impact = 0; ///< Dies away after the reveal.
    float Encore = 0; ///< Dies away after `EncoreAt`.

    [[nodiscard]] bool InSuspense() const { return Now == Phase::Suspense; }
    [[nodiscard]] bool Failed() const { return Now == Phase::Failure; }
    [[nodiscard]] bool Succeeded() const { return Now == Phase::Success; }
};

/// The timing of the enhance card for one try. A try that can fail keeps the player waiting, the longer the higher
/// its level.
struct EnhanceScript {
    Core::EnhanceResult Result;

    [[nodiscard]] float RevealAt() const;
    [[nodiscard]] float Duration() const;
    [[nodiscard]] EnhanceMoment At(float age) const;
};

} // namespace Noruk::Game
