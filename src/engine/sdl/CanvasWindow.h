#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Texture.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace Noruk::Engine {

/// An SDL window that shows a canvas. It is made hidden, so that it can be styled and placed first. The canvas follows
/// the window's size the moment SDL knows of it, and whoever polls the events, so a dialog's own loop need only call
/// `Present` to keep this window drawn.
class CanvasWindow {
public:
    /// SDL's video must be running. `sdlFlags` are further `SDL_WindowFlags`. Throws when there can be no window.
    CanvasWindow(Font& font, const std::string& title, int pixelWidth, int pixelHeight, std::uint32_t sdlFlags = 0);
    CanvasWindow(const CanvasWindow&) = delete;
    CanvasWindow& operator=(const CanvasWindow&) = delete;
    ~CanvasWindow();

    [[nodiscard]] Canvas& GetCanvas() { return _canvas; }
    [[nodiscard]] SDL_Window* Sdl() const { return _window.get(); }
    /// The `windowID` of this window's events.
    [[nodiscard]] std::uint32_t Id() const;

    /// The system's handle: an `HWND`, or an X11 `Window`. 0 under any other video driver.
    [[nodiscard]] std::uintptr_t NativeHandle() const;
    /// SDL's X11 `Display*`; otherwise null.
    [[nodiscard]] void* NativeDisplay() const;

    /// For a picture whose every pixel is opaque or empty.
    void SetIcon(const Texture& icon);

    /// Draws and shows what changed or was uncovered; usually nothing.
    void Present();

private:
    static int Watch(void* self, SDL_Event* event);

    std::span<const PixelBox> Render(SDL_Surface& surface);

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    Canvas _canvas;
    Picture _unconverted; ///< only on a screen with an unusual pixel format, such as a 16-bit remote desktop
    bool _uncovered = false;
};

} // namespace Noruk::Engine
