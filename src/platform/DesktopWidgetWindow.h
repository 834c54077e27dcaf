#pragma once

#include "base/Event.h"
#include "engine/canvas/Geometry.h"
#include "platform/desktop/NativeWindow.h"
#include "platform/input/WidgetClick.h"
#include "platform/widget/WidgetFrame.h"
#include "platform/widget/WindowDrag.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Noruk::Platform {

class Desktop;
class GlobalInputHook;
class IWidgetPointer;

/// The widget's logical measures and the player's saved settings, which may be out of range.
struct WidgetOptions {
    int BaseWidth = 0;
    int BaseHeight = 0;
    int BaseMargin = 0;
    float Scale = 0; ///< 0 for the normal scale.
    int Length = 0;  ///< 0 for the base width.
    int Transparency = 0;
};

/// Turns the engine's window into the desktop widget: a borderless strip in the corner of the work area that can be
/// dragged, resized and faded, and that grows to hold the panel.
///
/// It never takes the focus except for typing, so its mouse input comes from the input hook. The desktop and the hook
/// must outlive it. Main thread only.
class DesktopWidgetWindow {
public:
    static constexpr int MaxTransparency = 80;

    /// Shows the widget in its corner. Null, with a logged error, when the desktop has no engine window.
    [[nodiscard]] static std::unique_ptr<DesktopWidgetWindow> TryCreate(Desktop& desktop, GlobalInputHook& hook,
                                                                        const WidgetOptions& options);

    DesktopWidgetWindow(NativeWindow& window, GlobalInputHook& hook, const WidgetOptions& options);
    ~DesktopWidgetWindow();

    DesktopWidgetWindow(const DesktopWidgetWindow&) = delete;
    DesktopWidgetWindow& operator=(const DesktopWidgetWindow&) = delete;

    /// The scale, the length or the panel's height changed; during a drag, at every step.
    Base::Event<> Resized;

    /// The player has finished changing something that is worth saving.
    Base::Event<> SettingsChanged;

    /// The player chose to quit from the window's own menu.
    Base::Event<> QuitRequested;

    /// Once at the start of each frame: hands the queued clicks and the pointer's position to `pointer`, which may be
    /// null, and drags or resizes the window with the presses that it does not take.
    void Tick(IWidgetPointer* pointer);
    /// The last `Tick` handed on a click, a turn of the wheel or a release.
    [[nodiscard]] bool TookInput() const { return _tookInput; }

    [[nodiscard]] float DpiScale() const { return _frame.Size().DpiScale(); }
    [[nodiscard]] float Scale() const { return _frame.Size().Scale(); }
    [[nodiscard]] int Length() const { return _frame.Size().Length(); }
    [[nodiscard]] int PanelHeight() const { return _frame.Size().PanelHeight(); }
    [[nodiscard]] int Transparency() const { return _transparency; }
    [[nodiscard]] bool Topmost() const { return _topmost; }
    [[nodiscard]] bool IsDragging() const { return _drag.IsDragging(); }

    /// Pixels to a logical unit: the factor for the canvas.
    [[nodiscard]] float ContentScale() const { return DpiScale() * Scale(); }

    /// The panel's logical height above the strip; 0 when it is closed.
    void SetPanelHeight(int height) { _frame.SetPanelHeight(height); }

    void SnapToCorner() { _frame.SnapToCorner(); }
    void ToggleTopmost();

    /// In percent. Raises no event, since a slider calls it all the way along.
    void SetTransparency(int percent);

    /// These keep the bottom-right corner where it is, and raise `SettingsChanged`.
    void StepScale(int direction);
    void StepLength(int direction);
    void ResizeFromMenu(float scale, int length);

    /// Where a click is for typing, in the engine's screen coordinates. Such a click takes the keyboard as it lands,
    /// before the click itself is handed on, since some systems grant the focus only to that click.
    void SetTypingArea(std::function<bool(Engine::Vec2 screen)> contains) { _typingArea = std::move(contains); }

    /// Takes the keyboard for typing, and gives it back to the window that had it.
    void BeginKeyboardFocus();
    void EndKeyboardFocus();
    [[nodiscard]] bool HasKeyboardFocus() const { return _hasKeyboardFocus; }

    /// While one lives, the dialogs and menus that the widget runs are one modal span: a text dialog that the system
    /// leaves up between questions closes, and the keyboard goes back to the window that had it before the first of
    /// them, only as the last span ends. A dialog that opens while the keyboard is being handed back may be left
    /// without it, so a conversation of several questions holds one throughout. The widget must outlive it.
    class ModalSpan {
    public:
        explicit ModalSpan(DesktopWidgetWindow& widget);
        ModalSpan(ModalSpan&& other) noexcept : _widget(std::exchange(other._widget, nullptr)) {}
        ModalSpan(const ModalSpan&) = delete;
        ModalSpan& operator=(const ModalSpan&) = delete;
        ModalSpan& operator=(ModalSpan&&) = delete;
        ~ModalSpan() { End(); }

        void End();

    private:
        DesktopWidgetWindow* _widget;
    };

    /// Asks for a line of text in a modal dialog; nothing when cancelled. Frames stop meanwhile, presses still count,
    /// and clicks are forgotten.
    [[nodiscard]] std::optional<std::string> PromptText(std::string title, std::string prompt, std::string initial,
                                                        int maxLength, bool password);

    void ShowMenu(int x, int y);
    void ShowMenuAtCursor();

private:
    void Route(const WidgetClick& click, IWidgetPointer* pointer);
    void Report(PointerState state, IWidgetPointer& pointer);

    [[nodiscard]] bool IsTypingAt(ScreenPoint point);
    /// Takes the keyboard when a press lands in the typing area.
    [[nodiscard]] bool TakeKeyboardForPress();

    /// Who has the keyboard, unless it is the widget itself.
    [[nodiscard]] WindowId OtherForeground() const;

    NativeWindow& _window;
    GlobalInputHook& _hook;
    WidgetFrame _frame;
    WindowDrag _drag;
    int _transparency = 0;
    bool _topmost = true;
    bool _pointerPressing = false;
    bool _tookInput = false;
    std::optional<ScreenPoint> _outsideAt; ///< where the last report saw the pointer, when outside
    bool _hasKeyboardFocus = false;
    bool _activationAsked = false;
    WindowId _focusReturn = WindowId::Nobody;
    int _modalSpans = 0;
    WindowId _modalFocusReturn = WindowId::Nobody;
    std::function<bool(Engine::Vec2)> _typingArea;
};

} // namespace Noruk::Platform
