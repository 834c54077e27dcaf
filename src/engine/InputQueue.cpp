#include "engine/InputQueue.h"

#include <algorithm>
#include <utility>

namespace Noruk::Engine {

namespace {

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
}

} // namespace

void InputQueue::SetTyping(bool typing) {
    _typing = typing;
    if (!typing) {
        _typedText.clear();
        _composition.clear();
    }
}

void InputQueue::Type(std::string_view text) {
    if (_typing) {
        _typedText += text;
        _composition.clear();
    }
}

void InputQueue::Compose(std::string_view text) {
    if (_typing) {
        _composition = text;
    }
}

void InputQueue::BeginFrame() {
    _frame.TypedText = std::exchange(_typedText, {});
    _frame.Composition = _composition;
    _frame.EscapePressed = std::exchange(_escapePressed, false);
    _frame.HasFocus = _focused;

    _frame.MousePressed = false;
    _frame.MouseReleased = false;
    std::erase_if(_frame.Touches, [](const Touch& touch) { return IsOver(touch.Phase); });
    for (Touch& touch : _frame.Touches) {
        touch.Phase = TouchPhase::Stationary;
    }

    // Moves that a frame has no room for are merged into the next, so the queue cannot fall behind a steady hand.
    std::vector<PointerEvent> later;
    for (const PointerEvent& event : _pointerEvents) {
        if (!(event.Finger ? TryApplyToFinger(event) : TryApplyToMouse(event))) {
            later.push_back(event);
        }
    }
    _pointerEvents.swap(later);
}

bool InputQueue::TryApplyToMouse(const PointerEvent& event) {
    if (_frame.MousePressed || _frame.MouseReleased) {
        return false;
    }
    _frame.MousePosition = event.Position;
    _frame.MousePressed = event.Phase == TouchPhase::Began;
    _frame.MouseReleased = IsOver(event.Phase);
    _frame.MouseHeld = _frame.MousePressed || (_frame.MouseHeld && !_frame.MouseReleased);
    return true;
}

bool InputQueue::TryApplyToFinger(const PointerEvent& event) {
    const Touch next{*event.Finger, event.Phase, event.Position};
    const auto touch = std::ranges::find(_frame.Touches, next.Id, &Touch::Id);
    if (touch == _frame.Touches.end()) {
        if (next.Phase == TouchPhase::Began) {
            _frame.Touches.push_back(next);
        }
        return true;
    }
    if (touch->Phase == TouchPhase::Began || IsOver(touch->Phase)) {
        return false;
    }
    *touch = next;
    return true;
}

} // namespace Noruk::Engine
