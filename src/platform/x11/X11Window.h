#pragma once

#include "platform/desktop/NativeWindow.h"
#include "platform/x11/X11Connection.h"

namespace Noruk::Engine {
class SdlHost;
}

namespace Noruk::Platform {

/// The engine's window on X11, where most of what a widget needs is asked of the window manager through hints.
class X11Window final : public NativeWindow {
public:
    /// The connection must be open, and is this window's alone.
    X11Window(Engine::SdlHost& host, X11Connection& x);

    bool IsVisible() override;
    void SetVisible(bool visible) override;
    void ApplyWidgetStyle() override;
    int Dpi() override;
    ScreenRect WorkArea() override;
    ScreenRect Bounds() override;
    void Place(ScreenRect bounds) override;
    void SetTopmost(bool topmost) override;
    void SetOpacity(std::uint8_t alpha) override;
    WindowId Id() override { return static_cast<WindowId>(_window); }
    WindowId Foreground() override;
    void SetForeground(WindowId window) override;
    void SetFocusable(bool focusable) override;
    PointerState Pointer() override;
    void ShowResizeCursor(ResizeCursor shape) override;
    std::optional<std::string> AskText(const TextQuestion& question) override;
    int TrackMenu(std::span<const WidgetMenuItem> /*items*/, ScreenPoint /*at*/) override { return 0; }

private:
    void WriteWidgetState();
    void FixSize(ScreenRect bounds);
    void ReadEventsOnceAFrame();
    ScreenRect ReadEvents();
    void ReadBounds();

    Engine::SdlHost& _host;
    X11Connection& _x;
    Window _window;
    ScreenRect _bounds;
    std::optional<PointerState> _pointer;
    double _eventsReadAt = -1;
    double _eventsDueAt = -1;
    ResizeCursor _cursor = ResizeCursor::Normal;
    bool _isWidget = false;
    bool _topmost = false;
};

} // namespace Noruk::Platform
