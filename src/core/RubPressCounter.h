#pragma once

#include "core/PressRateLimiter.h"

#include <array>
#include <cstdint>

namespace Noruk::Core {

/// Turns finger travel into presses, and a touch that hardly moves into one tap. Every press passes the rate limiter.
/// Move, End and Press return the presses that the call got accepted.
class RubPressCounter {
public:
    static constexpr float DefaultUnitsPerPress = 24.0F;
    static constexpr float TapSlop = 8.0F;
    static constexpr int MaxPointers = 10;

    /// The counter keeps the limiter as its own.
    RubPressCounter(float unitsPerPress, PressRateLimiter limiter);

    /// A finger beyond MaxPointers is ignored.
    void Begin(int id, float x, float y);
    /// An unknown finger begins here.
    int Move(int id, float x, float y, std::uint32_t timeMs);
    int End(int id, float x, float y, std::uint32_t timeMs);
    void Cancel(int id);
    /// One attempt outside the finger tracking.
    int Press(std::uint32_t timeMs);
    /// Forgets every finger.
    void Clear();

    [[nodiscard]] std::int64_t Accepted() const { return _accepted; }
    [[nodiscard]] std::int64_t RateLimited() const { return _rateLimited; }
    [[nodiscard]] int ActivePointers() const;

private:
    struct Pointer {
        bool Down = false;
        int Id = 0;
        float X = 0;
        float Y = 0;
        float Carry = 0; ///< Travel not yet turned into presses.
        float Travel = 0;
    };

    [[nodiscard]] Pointer* Find(int id);

    std::array<Pointer, MaxPointers> _pointers{};
    PressRateLimiter _limiter;
    float _unitsPerPress;
    std::int64_t _accepted = 0;
    std::int64_t _rateLimited = 0;
};

} // namespace Noruk::Core
