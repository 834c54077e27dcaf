#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <numbers>

/// The curves that animations share. Each takes a progress, which it clamps to 0..1, as a float or a double.
namespace Noruk::Game::Easing {

template <std::floating_point T>
[[nodiscard]] constexpr T Clamp01(T x) {
    return x > 0 ? std::min(x, T{1}) : T{0};
}

/// Starts fast and settles softly: 1 − (1 − x)³.
template <std::floating_point T>
[[nodiscard]] constexpr T EaseOut(T x) {
    const T rest = 1 - Clamp01(x);
    return 1 - rest * rest * rest;
}

/// A gentler `EaseOut`: 1 − (1 − x)².
template <std::floating_point T>
[[nodiscard]] constexpr T EaseOutQuad(T x) {
    const T rest = 1 - Clamp01(x);
    return 1 - rest * rest;
}

/// Rises from 0 to 1 and falls back, like a hop: sin(πx).
template <std::floating_point T>
[[nodiscard]] T Arc(T x) {
    // sin(π) in floating point lies just below 0, which would put a figure a pixel into the ground as it lands.
    return std::max(T{0}, std::sin(std::numbers::pi_v<T> * Clamp01(x)));
}

} // namespace Noruk::Game::Easing
