#include "engine/sdl/CanvasWindow.h"
#include "engine/sdl/SessionEnd.h"

#include <SDL_syswm.h>

namespace Noruk::Engine {

namespace {

auto X11Of(SDL_Window* window) {
    SDL_SysWMinfo info{};
    SDL_GetVersion(&info.version);
    const bool known = SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11;
    return known ? info.info.x11 : decltype(info.info.x11){};
}

} // namespace

std::uintptr_t CanvasWindow::NativeHandle() const {
    return X11Of(Sdl()).window;
}

void* CanvasWindow::NativeDisplay() const {
    return X11Of(Sdl()).display;
}

// Here a session ends with SIGTERM, which SDL turns into an ordinary request to quit.
void ListenForSessionEnd() {}

bool IsSessionEnd(const SDL_Event&) {
    return false;
}

} // namespace Noruk::Engine
