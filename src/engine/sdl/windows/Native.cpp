#include "engine/sdl/CanvasWindow.h"
#include "engine/sdl/SessionEnd.h"

#include <SDL_events.h>
#include <SDL_syswm.h>

namespace Noruk::Engine {

std::uintptr_t CanvasWindow::NativeHandle() const {
    SDL_SysWMinfo info{};
    SDL_GetVersion(&info.version);
    const bool known = SDL_GetWindowWMInfo(Sdl(), &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_WINDOWS;
    return known ? reinterpret_cast<std::uintptr_t>(info.info.win.window) : 0;
}

void* CanvasWindow::NativeDisplay() const {
    return nullptr;
}

void ListenForSessionEnd() {
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool IsSessionEnd(const SDL_Event& event) {
    return event.type == SDL_SYSWMEVENT && event.syswm.msg->msg.win.msg == WM_ENDSESSION &&
           event.syswm.msg->msg.win.wParam != FALSE;
}

} // namespace Noruk::Engine
