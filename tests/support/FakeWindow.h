#pragma once

#include "platform/desktop/NativeWindow.h"

#include <deque>
#include <vector>

namespace Noruk::Testing {

/// The window of a `FakeDesktop`: a record of what the system would have been told, for tests to read and to set.
class FakeWindow final : public Platform::NativeWindow {
public:
    static constexpr Platform::WindowId Own{1};
    static constexpr Platform::WindowId PlayersWork{2};

    // The system
    int SystemDpi = BaseDpi;
    Platform::ScreenRect Work{0, 0, 1920, 1040};
    /// Work areas of several monitors; when given, the window's is the one that holds its middle.
    std::vector<Platform::ScreenRect> Monitors;
    Platform::WindowId InFront = PlayersWork;
    Platform::PointerState Mouse;

    // The window
    Platform::ScreenRect Rect{0, 0, 360, 136};
    bool Visible = true;
    bool IsWidget = false;
    bool Topmost = false;
    bool Focusable = true;
    std::uint8_t Alpha = Opaque;
    Platform::ResizeCursor Cursor = Platform::ResizeCursor::Normal;

    /// Asked by a left press that lands on the window, as Windows asks before it brings a window in front.
    std::function<bool()> ActivationQuery;
    bool ActivationAsked = false;

    /// Called after every placement, for a headless host to follow the size.
    std::function<void(Platform::ScreenRect)> OnPlaced;

    /// What the player will answer, in order; a dialog with no answer left is cancelled.
    std::deque<std::optional<std::string>> Answers;
    std::vector<Platform::TextQuestion> Questions;
    /// Who was in front as each question was asked.
    std::vector<Platform::WindowId> InFrontAsAsked;
    /// The dialog stays up between questions, as the Windows one does.
    bool DialogUp = false;
    int DialogsOpened = 0;

    /// The label of the item that the player will choose in a menu.
    std::string MenuChoice;
    std::vector<Platform::WidgetMenuItem> LastMenu;

    /// What else happens while a dialog or a menu is open.
    std::function<void()> WhileModal;

    bool IsVisible() override { return Visible; }
    void SetVisible(bool visible) override { Visible = visible; }
    void ApplyWidgetStyle() override;
    int Dpi() override { return SystemDpi; }
    Platform::ScreenRect WorkArea() override;
    Platform::ScreenRect Bounds() override { return Rect; }
    void Place(Platform::ScreenRect bounds) override;
    void SetTopmost(bool topmost) override { Topmost = topmost; }
    void SetOpacity(std::uint8_t alpha) override { Alpha = alpha; }
    Platform::WindowId Id() override { return Own; }
    Platform::WindowId Foreground() override { return InFront; }
    void SetForeground(Platform::WindowId window) override { InFront = window; }
    void SetFocusable(bool focusable) override { Focusable = focusable; }
    Platform::PointerState Pointer() override { return Mouse; }
    void ShowResizeCursor(Platform::ResizeCursor shape) override { Cursor = shape; }
    void SetActivationQuery(const std::function<bool()>& query) override { ActivationQuery = query; }
    void SetActivationAsked(bool asked) override { ActivationAsked = asked; }
    std::optional<std::string> AskText(const Platform::TextQuestion& question) override;
    void CloseTextDialog() override { DialogUp = false; }
    int TrackMenu(std::span<const Platform::WidgetMenuItem> items, Platform::ScreenPoint at) override;

private:
    void RunModal();
};

} // namespace Noruk::Testing
