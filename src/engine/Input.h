#pragma once

#include "engine/canvas/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace Noruk::Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int Id = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position;
};

/// What the player did to the game's own window, as of this frame. Positions are pixels from its lower-left corner.
/// A button or a finger changes at most once a frame, so a quick tap is seen as a press and, next frame, a release.
struct InputFrame {
    Vec2 MousePosition{-1, -1};
    bool MousePressed = false;  ///< the left button went down in this frame
    bool MouseReleased = false; ///< it came up in this frame
    bool MouseHeld = false;
    std::vector<Touch> Touches;

    std::string TypedText;   ///< UTF-8 typed since the last frame, with "\b" for Backspace and "\n" for Enter
    std::string Composition; ///< what the input method is still composing
    bool EscapePressed = false;
    bool HasFocus = false;
};

/// A phone's on-screen keyboard, open for as long as this object lives.
class ScreenKeyboard {
public:
    enum class Status { Visible, Done, Cancelled, LostFocus };

    struct Options {
        std::string Text;
        std::string Placeholder;
        int MaxLength = 0; ///< 0 for no limit
        bool Masked = false;
        bool ShowsOwnField = true; ///< false when the game draws the text itself
    };

    virtual ~ScreenKeyboard() = default;

    [[nodiscard]] virtual std::string Text() const = 0;
    [[nodiscard]] virtual Status GetStatus() const = 0;
};

/// Mouse, touch and typing.
class Input {
public:
    virtual ~Input() = default;

    [[nodiscard]] virtual const InputFrame& Frame() const = 0;

    /// Switches the input method on or off. Text is typed only while it is on.
    virtual void SetTyping(bool typing) = 0;

    [[nodiscard]] virtual bool HasScreenKeyboard() const { return false; }
    /// Null when there is none.
    [[nodiscard]] virtual std::unique_ptr<ScreenKeyboard> OpenScreenKeyboard(const ScreenKeyboard::Options&) {
        return nullptr;
    }
};

} // namespace Noruk::Engine
