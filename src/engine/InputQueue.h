#pragma once

#include "engine/Input.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Noruk::Engine {

/// Gathers input as it happens, from the system or from a script, and deals it out frame by frame.
class InputQueue : public Input {
public:
    [[nodiscard]] const InputFrame& Frame() const override { return _frame; }
    void SetTyping(bool typing) override;
    [[nodiscard]] bool IsTyping() const { return _typing; }

    void MoveMouse(Vec2 position) { _pointerEvents.push_back({std::nullopt, TouchPhase::Moved, position}); }
    void PressMouse(Vec2 position) { _pointerEvents.push_back({std::nullopt, TouchPhase::Began, position}); }
    void ReleaseMouse(Vec2 position) { _pointerEvents.push_back({std::nullopt, TouchPhase::Ended, position}); }
    void AddTouch(const Touch& touch) { _pointerEvents.push_back({touch.Id, touch.Phase, touch.Position}); }
    /// Ends the composition, as an input method does when it delivers its text.
    void Type(std::string_view text);
    void Compose(std::string_view text);
    void PressEscape() { _escapePressed = true; }
    void SetFocus(bool focused) { _focused = focused; }

    /// Makes what has happened since the last call the current frame.
    void BeginFrame();

protected:
    [[nodiscard]] bool IsComposing() const { return !_composition.empty(); }

private:
    struct PointerEvent {
        std::optional<int> Finger; ///< none for the mouse
        TouchPhase Phase;
        Vec2 Position;
    };

    /// Each is false when that pointer has already had its change for this frame.
    bool TryApplyToMouse(const PointerEvent& event);
    bool TryApplyToFinger(const PointerEvent& event);

    InputFrame _frame;
    std::vector<PointerEvent> _pointerEvents;
    std::string _typedText;
    std::string _composition;
    bool _escapePressed = false;
    bool _focused = false;
    bool _typing = false;
};

} // namespace Noruk::Engine
