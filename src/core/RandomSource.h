#pragma once

#include <cstdint>

namespace Noruk::Core {

/// Where the rules take their chance from. It is always passed in, so a test can script every roll.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    /// Uniform in [0, 1).
    [[nodiscard]] virtual double NextDouble() = 0;
    /// Uniform in [0, count), from one NextDouble; count is at least 1.
    [[nodiscard]] int NextInt(int count);
};

/// A small fast generator (SplitMix64) that gives the same rolls for a seed on every platform. Not for secrets.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : _state(seed) {}

    [[nodiscard]] double NextDouble() override;

private:
    std::uint64_t _state;
};

} // namespace Noruk::Core
