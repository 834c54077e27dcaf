#include "engine/sdl/SdlInput.h"

#include <SDL_events.h>

namespace Noruk::Engine {

void SdlInput::SetTyping(bool typing) {
    InputQueue::SetTyping(typing);
    if (typing) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void SdlInput::Handle(const SDL_Event& event) {
    const std::uint32_t id = _window.Id();
    switch (event.type) {
    case SDL_WINDOWEVENT:
        if (event.window.windowID == id) {
            HandleWindow(event.window.event);
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.windowID == id) {
            MoveMouse(MousePoint(event.motion.x, event.motion.y));
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: HandleButton(event); break;
    case SDL_FINGERDOWN: HandleFinger(event, TouchPhase::Began); break;
    case SDL_FINGERMOTION: HandleFinger(event, TouchPhase::Moved); break;
    case SDL_FINGERUP: HandleFinger(event, TouchPhase::Ended); break;
    case SDL_KEYDOWN:
        if (event.key.windowID == id) {
            HandleKey(event.key.keysym.sym);
        }
        break;
    case SDL_TEXTINPUT:
        if (event.text.windowID == id) {
            Type(event.text.text);
        }
        break;
    case SDL_TEXTEDITING:
        if (event.edit.windowID == id) {
            Compose(event.edit.text);
        }
        break;
    default: break;
    }
}

void SdlInput::HandleWindow(int what) {
    if (what == SDL_WINDOWEVENT_LEAVE && (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) == 0) {
        MoveMouse(InputFrame{}.MousePosition);
    } else if (what == SDL_WINDOWEVENT_FOCUS_GAINED || what == SDL_WINDOWEVENT_FOCUS_LOST) {
        SetFocus(what == SDL_WINDOWEVENT_FOCUS_GAINED);
    }
}

void SdlInput::HandleButton(const SDL_Event& event) {
    if (event.button.windowID != _window.Id() || event.button.button != SDL_BUTTON_LEFT) {
        return;
    }
    const Vec2 point = MousePoint(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        PressMouse(point);
    } else {
        ReleaseMouse(point);
    }
}

void SdlInput::HandleFinger(const SDL_Event& event, TouchPhase phase) {
    if (event.tfinger.windowID != _window.Id()) {
        return;
    }
    constexpr SDL_FingerID IdMask = 0x7FFFFFFF; // callers use negative ids for "no finger"
    const Canvas& canvas = _window.GetCanvas();
    AddTouch({.Id = static_cast<int>(event.tfinger.fingerId & IdMask),
              .Phase = phase,
              .Position = {event.tfinger.x * static_cast<float>(canvas.PixelWidth()),
                           (1 - event.tfinger.y) * static_cast<float>(canvas.PixelHeight())}});
}

void SdlInput::HandleKey(int key) {
    // During a composition these keys belong to the input method.
    if (IsComposing()) {
        return;
    }
    if (key == SDLK_ESCAPE) {
        PressEscape();
    } else if (key == SDLK_BACKSPACE) {
        Type("\b");
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        Type("\n");
    }
}

Vec2 SdlInput::MousePoint(int x, int y) const {
    return {static_cast<float>(x), static_cast<float>(_window.GetCanvas().PixelHeight() - 1 - y)};
}

} // namespace Noruk::Engine
