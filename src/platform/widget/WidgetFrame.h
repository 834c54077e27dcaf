#pragma once

#include "base/Event.h"
#include "platform/desktop/ScreenRect.h"
#include "platform/widget/WidgetSize.h"

namespace Noruk::Platform {

class GlobalInputHook;
class NativeWindow;

/// Which of the window's borders stay where they are while its size changes.
struct ResizeAnchor {
    bool KeepLeft = false;
    bool KeepTop = false;
};

/// The widget's rectangle on the desktop. Every placement goes through here, so the input hook always knows it.
class WidgetFrame {
public:
    /// `resized` is raised whenever the scale, the length or the panel's height has changed.
    WidgetFrame(NativeWindow& window, GlobalInputHook& hook, Base::Event<>& resized, int baseHeight, int baseMargin);

    [[nodiscard]] const WidgetSize& Size() const { return _size; }

    /// Chooses the size without placing the window.
    void FitSize(float scale, int length);

    void Resize(float scale, int length, ScreenRect from, ResizeAnchor anchor);
    void SetPanelHeight(int height);
    void MoveTo(int left, int top);
    void SnapToCorner();
    /// Fits the size to the work area of the monitor that the window is on, as a start there would, and moves the
    /// window into it. True when the size changed.
    bool ClampToWorkArea();

    /// Tells the hook where the window is now; the system may have moved it by itself.
    void PublishBounds();

private:
    NativeWindow& _window;
    GlobalInputHook& _hook;
    Base::Event<>& _resized;
    WidgetSize _size;
    int _margin;
    bool _panelGrewDown = false;
};

} // namespace Noruk::Platform
