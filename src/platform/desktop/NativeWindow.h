#pragma once

#include "platform/desktop/ScreenRect.h"
#include "platform/desktop/TextQuestion.h"
#include "platform/desktop/WidgetMenuItem.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace Noruk::Platform {

/// Any program's window, as the system numbers them.
enum class WindowId : std::uintptr_t { Nobody = 0 };

/// The arrows that show which way a border can be dragged.
enum class ResizeCursor { Normal, WestEast, NorthSouth, NorthwestSoutheast, NortheastSouthwest };

struct PointerState {
    ScreenPoint Position{};
    bool LeftDown = false; ///< The button that clicks, also when the player has swapped them.
};

/// The system calls behind the game's window; every decision is `DesktopWidgetWindow`'s.
/// Main thread only. A call that fails leaves the window as it was.
class NativeWindow {
public:
    static constexpr int BaseDpi = 96;
    static constexpr std::uint8_t Opaque = 255;

    virtual ~NativeWindow() = default;

    [[nodiscard]] virtual bool IsVisible() = 0;
    virtual void SetVisible(bool visible) = 0;

    /// Hides the window and makes it a borderless tool window that has no taskbar button and takes no focus.
    virtual void ApplyWidgetStyle() = 0;

    /// 0 when the system does not say.
    [[nodiscard]] virtual int Dpi() = 0;

    /// The nearest monitor without its taskbars; empty when the system does not say.
    [[nodiscard]] virtual ScreenRect WorkArea() = 0;

    [[nodiscard]] virtual ScreenRect Bounds() = 0;

    /// Moves and resizes in one step, and lifts a window that stays on top above the others that do. Afterwards
    /// `Bounds` and the engine both know the outcome.
    virtual void Place(ScreenRect bounds) = 0;

    virtual void SetTopmost(bool topmost) = 0;
    virtual void SetOpacity(std::uint8_t alpha) = 0;

    [[nodiscard]] virtual WindowId Id() = 0;
    [[nodiscard]] virtual WindowId Foreground() = 0;
    virtual void SetForeground(WindowId window) = 0;
    virtual void SetFocusable(bool focusable) = 0;

    /// May be out of date while the pointer is away from the window and not dragging from it.
    [[nodiscard]] virtual PointerState Pointer() = 0;
    virtual void ShowResizeCursor(ResizeCursor shape) = 0;

    /// For a system that asks for the cursor as the pointer moves, which is sooner than the next frame.
    virtual void SetCursorQuery(const std::function<ResizeCursor()>& /*query*/) {}

    /// For a system that decides as a press lands whether it brings the window in front, which is before the hook's
    /// click reaches the next frame. The query answers whether it should; it may make the window focusable first.
    virtual void SetActivationQuery(const std::function<bool()>& /*query*/) {}

    /// For a system that asks the query only of a window that may come in front at all: while `asked`, it may,
    /// and the query alone decides.
    virtual void SetActivationAsked(bool /*asked*/) {}

    /// Runs the modal text dialog: the text on OK, nothing otherwise. No copy of the answer stays behind. A system
    /// whose window manager could keep the keyboard from the next dialog leaves this one up, idle, for the next
    /// question, until `CloseTextDialog`.
    [[nodiscard]] virtual std::optional<std::string> AskText(const TextQuestion& question) = 0;
    virtual void CloseTextDialog() {}

    /// Runs a popup menu and returns the chosen id; 0 for none, and on a system without such menus.
    [[nodiscard]] virtual int TrackMenu(std::span<const WidgetMenuItem> items, ScreenPoint at) = 0;
};

} // namespace Noruk::Platform
