#pragma once

#include "platform/desktop/NativeWindow.h"
#include "platform/windows/NativeInputDialog.h"

#include <windows.h>

struct SDL_Window;

namespace Noruk::Platform {

/// The engine's window on Windows. As a widget it has a window procedure of its own in front of SDL's, until it is
/// destroyed.
class Win32Window final : public NativeWindow {
public:
    Win32Window(SDL_Window* window, HWND hwnd) : _window(window), _hwnd(hwnd) {}
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;
    ~Win32Window() override;

    [[nodiscard]] HWND Handle() const { return _hwnd; }

    bool IsVisible() override;
    void SetVisible(bool visible) override;
    void ApplyWidgetStyle() override;
    int Dpi() override;
    ScreenRect WorkArea() override;
    ScreenRect Bounds() override;
    void Place(ScreenRect bounds) override;
    void SetTopmost(bool topmost) override;
    void SetOpacity(std::uint8_t alpha) override;
    WindowId Id() override;
    WindowId Foreground() override;
    void SetForeground(WindowId window) override;
    void SetFocusable(bool focusable) override;
    PointerState Pointer() override;
    void ShowResizeCursor(ResizeCursor shape) override;
    void SetCursorQuery(const std::function<ResizeCursor()>& query) override { _cursorQuery = query; }
    void SetActivationQuery(const std::function<bool()>& query) override { _activationQuery = query; }
    void SetActivationAsked(bool asked) override;
    std::optional<std::string> AskText(const TextQuestion& question) override;
    void CloseTextDialog() override { _dialog.Close(); }
    int TrackMenu(std::span<const WidgetMenuItem> items, ScreenPoint at) override;

private:
    static LRESULT CALLBACK WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    /// Nothing for a message that is SDL's to answer.
    [[nodiscard]] std::optional<LRESULT> Answer(UINT message, LPARAM lParam);
    void ChangeStyle(int which, LONG_PTR clear, LONG_PTR set);

    SDL_Window* _window;
    HWND _hwnd;
    WNDPROC _previousWndProc = nullptr;
    std::function<ResizeCursor()> _cursorQuery;
    std::function<bool()> _activationQuery;
    bool _focusable = false;
    bool _activationAsked = false;
    bool _topmost = false;
    NativeInputDialog _dialog{_hwnd};
};

} // namespace Noruk::Platform
