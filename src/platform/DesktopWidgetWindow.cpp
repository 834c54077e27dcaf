#include "platform/DesktopWidgetWindow.h"

#include "base/Math.h"
#include "base/TaggedLog.h"
#include "platform/Desktop.h"
#include "platform/GlobalInputHook.h"
#include "platform/IWidgetPointer.h"
#include "platform/widget/ContextMenu.h"

#include <algorithm>
#include <utility>

namespace Noruk::Platform {
namespace {

constexpr Base::TaggedLog Log{"DesktopWidgetWindow"};

constexpr float ScaleButtonStep = 0.25F;
constexpr float LengthButtonStep = 60;

Engine::Vec2 ToEngine(ScreenPoint point, ScreenRect window) {
    return {static_cast<float>(point.X - window.Left), static_cast<float>(window.Bottom - point.Y)};
}

} // namespace

std::unique_ptr<DesktopWidgetWindow> DesktopWidgetWindow::TryCreate(Desktop& desktop, GlobalInputHook& hook,
                                                                    const WidgetOptions& options) {
    NativeWindow* window = desktop.EngineWindow();
    if (!window) {
        Log.Error("엔진 창을 찾지 못했다");
        return nullptr;
    }
    return std::make_unique<DesktopWidgetWindow>(*window, hook, options);
}

DesktopWidgetWindow::DesktopWidgetWindow(NativeWindow& window, GlobalInputHook& hook, const WidgetOptions& options)
    : _window(window),
      _hook(hook),
      _frame(window, hook, Resized, options.BaseHeight, options.BaseMargin),
      _drag(window, _frame) {
    _window.ApplyWidgetStyle();
    _frame.FitSize(options.Scale > 0 ? options.Scale : 1, options.Length > 0 ? options.Length : options.BaseWidth);
    _frame.SnapToCorner();
    _window.SetTopmost(_topmost);
    SetTransparency(options.Transparency);
    _window.SetVisible(true);
    _window.SetCursorQuery([this] { return _drag.CursorAt(_window.Pointer().Position); });
    _window.SetActivationQuery([this] { return TakeKeyboardForPress(); });

    Log.Info("DPI {0} (x{1:0.##}) · 배율 {2:0.##} · 길이 {3} -> {4}x{5} · 투명도 {6}%", _window.Dpi(), DpiScale(),
             Scale(), Length(), _frame.Size().Width(), _frame.Size().Height(), _transparency);
}

DesktopWidgetWindow::~DesktopWidgetWindow() {
    _window.SetCursorQuery({});
    _window.SetActivationQuery({});
}

void DesktopWidgetWindow::Tick(IWidgetPointer* pointer) {
    _tookInput = false;
    while (const std::optional<WidgetClick> click = _hook.TryDequeueClick()) {
        Route(*click, pointer);
        _tookInput = true;
    }
    const PointerState state = _window.Pointer();
    if (pointer) {
        Report(state, *pointer);
    }
    if (_drag.Update(state)) {
        SettingsChanged.Raise();
    }
    _window.ShowResizeCursor(_drag.CursorAt(state.Position));
    if (const bool overTyping = IsTypingAt(state.Position); overTyping != _activationAsked) {
        _activationAsked = overTyping;
        _window.SetActivationAsked(overTyping);
    }
    _frame.PublishBounds();
}

void DesktopWidgetWindow::Route(const WidgetClick& click, IWidgetPointer* pointer) {
    const ScreenPoint at{click.X, click.Y};
    const Engine::Vec2 screen = ToEngine(at, _window.Bounds());
    switch (click.Kind) {
    case WidgetClickKind::LeftDown:
        if (pointer && !_pointerPressing && !_drag.IsPressing() && pointer->PointerDown(screen)) {
            _pointerPressing = true;
        } else {
            _drag.Begin(at);
        }
        break;
    case WidgetClickKind::RightUp:
        if (!pointer || !pointer->RightClick(screen)) {
            ShowMenu(at.X, at.Y);
        }
        break;
    case WidgetClickKind::Wheel:
        if (pointer) {
            pointer->Wheel(click.Delta);
        }
        break;
    case WidgetClickKind::OutsideDown:
        if (pointer) {
            pointer->OutsideClick();
        }
        break;
    }
}

void DesktopWidgetWindow::Report(PointerState state, IWidgetPointer& pointer) {
    const ScreenRect bounds = _window.Bounds();
    const Engine::Vec2 screen = ToEngine(state.Position, bounds);
    const bool inside = bounds.Contains(state.Position);
    // A pointer that stays where it was outside the window, with no button held, has nothing to hover or drag.
    const bool resting = !inside && !_pointerPressing && _outsideAt == state.Position;
    _outsideAt = inside ? std::nullopt : std::optional{state.Position};
    if (!resting) {
        pointer.PointerMove(screen, inside);
    }
    if (_pointerPressing && !state.LeftDown) {
        _pointerPressing = false;
        _tookInput = true;
        pointer.PointerUp(screen, inside);
    }
}

void DesktopWidgetWindow::ToggleTopmost() {
    _topmost = !_topmost;
    _window.SetTopmost(_topmost);
}

void DesktopWidgetWindow::SetTransparency(int percent) {
    _transparency = std::clamp(percent, 0, MaxTransparency);
    _window.SetOpacity(
        static_cast<std::uint8_t>(Base::RoundEven((100 - _transparency) * NativeWindow::Opaque / 100.0)));
}

void DesktopWidgetWindow::StepScale(int direction) {
    ResizeFromMenu(WidgetSize::NextStep(Scale(), ScaleButtonStep, direction), Length());
}

void DesktopWidgetWindow::StepLength(int direction) {
    const float length = WidgetSize::NextStep(static_cast<float>(Length()), LengthButtonStep, direction);
    ResizeFromMenu(Scale(), Base::RoundEven<int>(length));
}

void DesktopWidgetWindow::ResizeFromMenu(float scale, int length) {
    _frame.Resize(scale, length, _window.Bounds(), {});
    _frame.ClampToWorkArea();
    SettingsChanged.Raise();
}

void DesktopWidgetWindow::BeginKeyboardFocus() {
    if (std::exchange(_hasKeyboardFocus, true)) {
        return;
    }
    _focusReturn = OtherForeground();
    _window.SetFocusable(true);
    _window.SetForeground(_window.Id());
}

void DesktopWidgetWindow::EndKeyboardFocus() {
    if (!std::exchange(_hasKeyboardFocus, false)) {
        return;
    }
    // A player who has gone on to another window meanwhile stays there.
    const bool stillInFront = _window.Foreground() == _window.Id();
    _window.SetFocusable(false);
    const WindowId previous = std::exchange(_focusReturn, WindowId::Nobody);
    if (previous != WindowId::Nobody && stillInFront) {
        _window.SetForeground(previous);
    }
}

DesktopWidgetWindow::ModalSpan::ModalSpan(DesktopWidgetWindow& widget) : _widget(&widget) {
    if (widget._modalSpans++ == 0) {
        widget._modalFocusReturn = widget.OtherForeground();
    }
}

void DesktopWidgetWindow::ModalSpan::End() {
    DesktopWidgetWindow* widget = std::exchange(_widget, nullptr);
    if (widget && --widget->_modalSpans == 0) {
        widget->_window.CloseTextDialog();
        if (const WindowId focusReturn = std::exchange(widget->_modalFocusReturn, WindowId::Nobody);
            focusReturn != WindowId::Nobody) {
            widget->_window.SetForeground(focusReturn);
        }
    }
}

std::optional<std::string> DesktopWidgetWindow::PromptText(std::string title, std::string prompt, std::string initial,
                                                           int maxLength, bool password) {
    const ModalSpan span(*this);
    std::optional<std::string> answer = _window.AskText({
        .Title = std::move(title),
        .Prompt = std::move(prompt),
        .Initial = std::move(initial),
        .MaxLength = std::max(1, maxLength),
        .Password = password,
    });
    _hook.DiscardClicks();
    return answer;
}

void DesktopWidgetWindow::ShowMenu(int x, int y) {
    ModalSpan span(*this);
    const int chosen = _window.TrackMenu(ContextMenu::Build(*this), {x, y});
    _hook.DiscardClicks();
    span.End();
    ContextMenu::CarryOut(chosen, *this);
}

void DesktopWidgetWindow::ShowMenuAtCursor() {
    const ScreenPoint at = _window.Pointer().Position;
    ShowMenu(at.X, at.Y);
}

bool DesktopWidgetWindow::IsTypingAt(ScreenPoint point) {
    const ScreenRect bounds = _window.Bounds();
    return _typingArea && bounds.Contains(point) && _typingArea(ToEngine(point, bounds));
}

bool DesktopWidgetWindow::TakeKeyboardForPress() {
    if (!IsTypingAt(_window.Pointer().Position)) {
        return false;
    }
    BeginKeyboardFocus();
    return true;
}

WindowId DesktopWidgetWindow::OtherForeground() const {
    const WindowId foreground = _window.Foreground();
    return foreground == _window.Id() ? WindowId::Nobody : foreground;
}

} // namespace Noruk::Platform
