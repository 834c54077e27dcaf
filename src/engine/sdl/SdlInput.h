#pragma once

#include "engine/InputQueue.h"
#include "engine/sdl/CanvasWindow.h"

namespace Noruk::Engine {

/// One window's input, fed with SDL's events. Those of other windows are ignored.
class SdlInput final : public InputQueue {
public:
    explicit SdlInput(CanvasWindow& window) : _window(window) {}

    void Handle(const SDL_Event& event);
    void SetTyping(bool typing) override;

private:
    void HandleWindow(int what);
    void HandleButton(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event, TouchPhase phase);
    void HandleKey(int key);
    [[nodiscard]] Vec2 MousePoint(int x, int y) const;

    CanvasWindow& _window;
};

} // namespace Noruk::Engine
