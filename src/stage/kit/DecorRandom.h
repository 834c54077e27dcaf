#pragma once

#include "core/RandomSource.h"

namespace Noruk::Game {

/// Chance for decoration only. Every view has its own, with the same seed, so that pictures can be reproduced and
/// the rules' rolls are never disturbed.
class DecorRandom {
public:
    /// Uniform in [from, to).
    [[nodiscard]] float Between(float from, float to) {
        return from + static_cast<float>(_source.NextDouble()) * (to - from);
    }
    [[nodiscard]] float Jitter(float reach) { return Between(-reach, reach); }
    [[nodiscard]] int Pick(int count) { return _source.NextInt(count); }

private:
    Core::SeededRandom _source{7};
};

} // namespace Noruk::Game
