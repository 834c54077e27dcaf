#pragma once

#include "platform/desktop/ScreenRect.h"

#include <cstdint>
#include <functional>

namespace Noruk::Platform {

enum class InputKind { KeyDown, KeyUp, MouseMove, ButtonDown, ButtonUp, Wheel };

/// Buttons as the player's settings have them: `Left` is the one that clicks, whichever hand holds the mouse.
enum class MouseButton { Left, Right, Middle, Extra };

/// One notch of an ordinary wheel; finer wheels report fractions of it.
inline constexpr int WheelDelta = 120;

/// Something that a keyboard or a mouse did, anywhere on the desktop.
struct InputEvent {
    InputKind Kind = InputKind::MouseMove;
    int Key = 0; ///< 0 to 255, in the system's own numbering.
    MouseButton Button = MouseButton::Left;
    int Wheel = 0;            ///< Positive away from the user.
    ScreenPoint Position{};   ///< For buttons and the wheel.
    bool Injected = false;    ///< Made by a program, not by a device.
    std::uint32_t TimeMs = 0; ///< The event's own stamp: coarse, and it wraps.
    double PreciseMs = 0;     ///< A monotonic high-resolution clock, for judging rhythm.
};

/// The desktop's raw input. It only watches: no event is consumed, delayed or changed.
class InputSource {
public:
    using Listener = std::function<void(const InputEvent&)>;

    virtual ~InputSource() = default;

    /// Calls `ready` once it watches (or has failed to), then hands every event to `listener`, which must not throw,
    /// until it is interrupted. Of the moves between two button presses, only the first real one has to be reported.
    virtual void Run(const Listener& listener, const std::function<void()>& ready) = 0;

    /// Makes `Run` return, even one that has yet to begin. Any thread may call this.
    virtual void Interrupt() = 0;

    /// Whether the game's window is the uppermost one at a point. Only for the listener to ask.
    [[nodiscard]] virtual bool IsEngineWindowAt(ScreenPoint point) = 0;
};

} // namespace Noruk::Platform
