#pragma once

namespace Noruk::Platform {

/// Has every connection of the process to the display ignore a request that the display refuses, where Xlib would end
/// the process. A window, another program's or one that the game has just closed, may be gone by the time the server
/// reads a request about it. Call it before the engine's host opens the display, because SDL puts back the handler that
/// it found as it closes, and only then reads some refusals. Nothing to do where there is no X11.
void IgnoreDisplayErrors();

} // namespace Noruk::Platform
