#pragma once

#include "base/Math.h"
#include "ui/Easing.h"
#include "ui/Sheet.h"

#include <cstdint>

/// The vocabulary of animations that are pure functions of their age `t`, in seconds.
namespace Noruk::Game::Timeline {

/// The start time of something that has not happened: long enough ago for anything to be over.
inline constexpr double Never = -100;

/// Negative before the start.
[[nodiscard]] constexpr float Age(double now, double start) {
    return static_cast<float>(now - start);
}

[[nodiscard]] constexpr bool During(float t, float from, float length) {
    return t >= from && t < from + length;
}

/// 0 until `from`, then evenly up to 1 over `length` seconds.
[[nodiscard]] constexpr float Ramp(float t, float from, float length) {
    return Easing::Clamp01((t - from) / length);
}

/// A `Ramp` that starts fast and settles softly.
[[nodiscard]] constexpr float Settle(float t, float from, float length) {
    return Easing::EaseOut((t - from) / length);
}

/// 1, then evenly down to 0 over the `length` seconds before `end`.
[[nodiscard]] constexpr float FadeOut(float t, float end, float length) {
    return Easing::Clamp01((end - t) / length);
}

/// On for one interval and off for the next.
[[nodiscard]] constexpr bool Blink(float t, float interval) {
    return Base::SaturatingCast<int>(t / interval) % 2 == 0;
}

/// Jumps between `amplitude` and its negative, and is 0 outside the first `length` seconds.
[[nodiscard]] constexpr float Shake(float t, float length, float interval, float amplitude) {
    if (!During(t, 0, length)) {
        return 0;
    }
    return Blink(t, interval) ? amplitude : -amplitude;
}

/// The index of a repeating strip's frame. It may run on the program's own clock, however long that has run.
[[nodiscard]] inline int LoopIndex(const Sheet& sheet, double t, float fps) {
    return sheet.IsEmpty() ? 0 : static_cast<int>(Base::Modulo(Base::RoundDown(t * fps), sheet.Count()));
}

[[nodiscard]] inline Engine::Sprite Loop(const Sheet& sheet, double t, float fps) {
    return sheet[LoopIndex(sheet, t, fps)];
}

/// The frame of a strip that plays once and stays on its last frame.
[[nodiscard]] inline Engine::Sprite Once(const Sheet& sheet, float t, float fps) {
    return sheet.Clamped(Base::SaturatingCast<int>(t * fps));
}

/// The frame of a strip that is spread over a progress from 0 to 1.
[[nodiscard]] inline Engine::Sprite AtProgress(const Sheet& sheet, float progress) {
    return Once(sheet, progress, static_cast<float>(sheet.Count()));
}

} // namespace Noruk::Game::Timeline
