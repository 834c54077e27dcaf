#include "platform/windows/Win32Window.h"

#include "platform/windows/NativeInputDialog.h"
#include "platform/windows/Wide.h"

#include <SDL_video.h>

namespace Noruk::Platform {
namespace {

constexpr const wchar_t* WidgetProperty = L"Noruk.Widget";
constexpr UINT StayPut = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

ScreenRect ToScreenRect(const RECT& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

/// Where a window goes: above every other that stays on top, or else among those that do not.
HWND Band(bool topmost) {
    return topmost ? HWND_TOPMOST : HWND_NOTOPMOST;
}

WindowId ToId(HWND window) {
    return static_cast<WindowId>(reinterpret_cast<std::uintptr_t>(window));
}

/// False for the normal cursor, which is left to SDL.
bool TrySetCursor(ResizeCursor shape) {
    const auto show = [](LPCWSTR cursor) {
        SetCursor(LoadCursorW(nullptr, cursor));
        return true;
    };
    switch (shape) {
    case ResizeCursor::WestEast: return show(IDC_SIZEWE);
    case ResizeCursor::NorthSouth: return show(IDC_SIZENS);
    case ResizeCursor::NorthwestSoutheast: return show(IDC_SIZENWSE);
    case ResizeCursor::NortheastSouthwest: return show(IDC_SIZENESW);
    case ResizeCursor::Normal: break;
    }
    return false;
}

HMENU BuildMenu(std::span<const WidgetMenuItem> items) {
    const HMENU menu = CreatePopupMenu();
    for (const WidgetMenuItem& item : items) {
        const std::wstring label = Wide(item.Label);
        if (item.IsSeparator) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        } else if (!item.Children.empty()) {
            AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(BuildMenu(item.Children)), label.c_str());
        } else {
            const UINT flags = MF_STRING | (item.Checked ? MF_CHECKED : 0) | (item.Disabled ? MF_GRAYED : 0);
            AppendMenuW(menu, flags, static_cast<UINT_PTR>(item.Id), label.c_str());
        }
    }
    return menu;
}

} // namespace

Win32Window::~Win32Window() {
    if (_previousWndProc) {
        SetWindowLongPtrW(_hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(_previousWndProc));
        RemovePropW(_hwnd, WidgetProperty);
    }
}

bool Win32Window::IsVisible() {
    return IsWindowVisible(_hwnd);
}

void Win32Window::SetVisible(bool visible) {
    // Through SDL, so that the engine knows. It shows a no-activate window without activating it.
    visible ? SDL_ShowWindow(_window) : SDL_HideWindow(_window);
}

void Win32Window::ApplyWidgetStyle() {
    SetVisible(false);
    if (!_previousWndProc) {
        SetPropW(_hwnd, WidgetProperty, this);
        _previousWndProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(_hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProcedure)));
    }
    ChangeStyle(GWL_STYLE, WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, WS_POPUP);
    ChangeStyle(GWL_EXSTYLE, WS_EX_APPWINDOW, WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE);
    SetWindowPos(_hwnd, nullptr, 0, 0, 0, 0, StayPut | SWP_NOZORDER | SWP_FRAMECHANGED);
}

int Win32Window::Dpi() {
    return static_cast<int>(GetDpiForWindow(_hwnd));
}

ScreenRect Win32Window::WorkArea() {
    MONITORINFO monitor{.cbSize = sizeof(MONITORINFO)};
    return GetMonitorInfoW(MonitorFromWindow(_hwnd, MONITOR_DEFAULTTONEAREST), &monitor) ? ToScreenRect(monitor.rcWork)
                                                                                         : ScreenRect{};
}

ScreenRect Win32Window::Bounds() {
    RECT rect{};
    GetWindowRect(_hwnd, &rect);
    return ToScreenRect(rect);
}

void Win32Window::Place(ScreenRect bounds) {
    SetWindowPos(_hwnd, Band(_topmost), bounds.Left, bounds.Top, bounds.Width(), bounds.Height(), SWP_NOACTIVATE);
}

void Win32Window::SetTopmost(bool topmost) {
    _topmost = topmost;
    SetWindowPos(_hwnd, Band(topmost), 0, 0, 0, 0, StayPut);
}

void Win32Window::SetOpacity(std::uint8_t alpha) {
    if (alpha == Opaque) {
        ChangeStyle(GWL_EXSTYLE, WS_EX_LAYERED, 0);
    } else {
        ChangeStyle(GWL_EXSTYLE, 0, WS_EX_LAYERED);
        SetLayeredWindowAttributes(_hwnd, 0, alpha, LWA_ALPHA);
    }
    // Windows may drop the picture when the style changes, and the canvas presents only what it changed itself.
    InvalidateRect(_hwnd, nullptr, FALSE);
}

WindowId Win32Window::Id() {
    return ToId(_hwnd);
}

WindowId Win32Window::Foreground() {
    return ToId(GetForegroundWindow());
}

void Win32Window::SetForeground(WindowId window) {
    SetForegroundWindow(reinterpret_cast<HWND>(window));
}

void Win32Window::SetFocusable(bool focusable) {
    _focusable = focusable;
    ChangeStyle(GWL_EXSTYLE, WS_EX_NOACTIVATE, focusable || _activationAsked ? 0 : WS_EX_NOACTIVATE);
}

// Wine asks a window that has the no-activate style nothing, and never gives it the keyboard for that press.
void Win32Window::SetActivationAsked(bool asked) {
    _activationAsked = asked;
    ChangeStyle(GWL_EXSTYLE, WS_EX_NOACTIVATE, _focusable || asked ? 0 : WS_EX_NOACTIVATE);
}

PointerState Win32Window::Pointer() {
    POINT cursor{};
    GetCursorPos(&cursor);
    // Unlike the hook's messages, the key state is of the physical buttons.
    const int button = GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
    return {.Position = {cursor.x, cursor.y}, .LeftDown = GetAsyncKeyState(button) < 0};
}

void Win32Window::ShowResizeCursor(ResizeCursor shape) {
    TrySetCursor(shape);
}

std::optional<std::string> Win32Window::AskText(const TextQuestion& question) {
    return _dialog.Ask(question);
}

int Win32Window::TrackMenu(std::span<const WidgetMenuItem> items, ScreenPoint at) {
    const HMENU menu = BuildMenu(items);
    // A menu closes on a click elsewhere only while its owner is in front, and opens a second time only after
    // that owner has had a message.
    SetForegroundWindow(_hwnd);
    const int chosen =
        TrackPopupMenuEx(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, at.X, at.Y, _hwnd, nullptr);
    PostMessageW(_hwnd, WM_NULL, 0, 0);
    DestroyMenu(menu);
    return chosen;
}

LRESULT CALLBACK Win32Window::WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto& self = *static_cast<Win32Window*>(GetPropW(hwnd, WidgetProperty));
    const std::optional<LRESULT> answer = self.Answer(message, lParam);
    return answer ? *answer : CallWindowProcW(self._previousWndProc, hwnd, message, wParam, lParam);
}

std::optional<LRESULT> Win32Window::Answer(UINT message, LPARAM lParam) {
    switch (message) {
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT && _cursorQuery && TrySetCursor(_cursorQuery())) {
            return TRUE;
        }
        return std::nullopt;

    // The no-activate style alone does not keep every click from taking the focus. A click that is for typing must
    // bring the window in front itself: Wine under a window manager moves the keyboard only with such a click, and
    // never for a later call.
    case WM_MOUSEACTIVATE: {
        const bool primary = HIWORD(lParam) == WM_LBUTTONDOWN;
        return _focusable || (primary && _activationQuery && _activationQuery()) ? MA_ACTIVATE : MA_NOACTIVATE;
    }

    // SDL would hold the window to the size it last chose, or rescale it on another monitor. The size is the widget's
    // to choose, all of it is client area, and SDL follows when it is told of the new position.
    case WM_NCCALCSIZE:
    case WM_GETMINMAXINFO:
    case WM_DPICHANGED: return 0;

    default: return std::nullopt;
    }
}

void Win32Window::ChangeStyle(int which, LONG_PTR clear, LONG_PTR set) {
    const LONG_PTR style = GetWindowLongPtrW(_hwnd, which);
    if (const LONG_PTR changed = (style & ~clear) | set; changed != style) {
        SetWindowLongPtrW(_hwnd, which, changed);
    }
}

} // namespace Noruk::Platform
