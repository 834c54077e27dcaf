#pragma once

union SDL_Event;

namespace Noruk::Engine {

/// Has SDL report the events that `IsSessionEnd` looks for.
void ListenForSessionEnd();

/// Whether the user is logging off, and the process may be ended as soon as this event has been handled.
[[nodiscard]] bool IsSessionEnd(const SDL_Event& event);

} // namespace Noruk::Engine
