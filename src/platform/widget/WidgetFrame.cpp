#include "platform/widget/WidgetFrame.h"

#include "platform/GlobalInputHook.h"
#include "platform/desktop/NativeWindow.h"

#include <algorithm>
#include <cmath>

namespace Noruk::Platform {
namespace {

bool NearlyEqual(float a, float b) {
    constexpr float Tolerance = 1e-6F;
    return std::abs(a - b) < Tolerance * std::max(a, b);
}

bool SameSize(const WidgetSize& a, const WidgetSize& b) {
    return a.Length() == b.Length() && NearlyEqual(a.Scale(), b.Scale());
}

/// Where a span must start to lie between two limits.
int KeepWithin(int start, int size, int low, int high) {
    return start < low ? low : std::min(start, high - size);
}

} // namespace

WidgetFrame::WidgetFrame(NativeWindow& window, GlobalInputHook& hook, Base::Event<>& resized, int baseHeight,
                         int baseMargin)
    : _window(window),
      _hook(hook),
      _resized(resized),
      _size(window.Dpi(), baseHeight),
      _margin(_size.ToPixels(baseMargin)) {}

void WidgetFrame::FitSize(float scale, int length) {
    _size.Fit(scale, length, _window.WorkArea());
}

void WidgetFrame::Resize(float scale, int length, ScreenRect from, ResizeAnchor anchor) {
    const WidgetSize before = _size;
    FitSize(scale, length);
    MoveTo(anchor.KeepLeft ? from.Left : from.Right - _size.Width(),
           anchor.KeepTop ? from.Top : from.Bottom - _size.Height());
    if (!SameSize(_size, before)) {
        _resized.Raise();
    }
}

void WidgetFrame::SetPanelHeight(int height) {
    height = std::max(height, 0);
    if (height == _size.PanelHeight()) {
        return;
    }
    const ScreenRect from = _window.Bounds();
    const bool opening = _size.PanelHeight() == 0;
    _size.SetPanelHeight(height);
    FitSize(_size.Scale(), _size.Length());

    // The panel unfolds upward where there is room, and folds back the way it came.
    const int topWhenGrowingUp = from.Bottom - _size.Height();
    if (opening) {
        _panelGrewDown = topWhenGrowingUp < _window.WorkArea().Top;
    }
    MoveTo(from.Left, _panelGrewDown ? from.Top : topWhenGrowingUp);
    ClampToWorkArea();
    _resized.Raise();
}

void WidgetFrame::MoveTo(int left, int top) {
    _window.Place(ScreenRect::At(left, top, _size.Width(), _size.Height()));
    PublishBounds();
}

void WidgetFrame::SnapToCorner() {
    // A strip as wide or as high as the work area gives up its margin on that side rather than leave the area.
    const ScreenRect work = _window.WorkArea();
    MoveTo(KeepWithin(work.Right - _size.Width() - _margin, _size.Width(), work.Left, work.Right),
           KeepWithin(work.Bottom - _size.Height() - _margin, _size.Height(), work.Top, work.Bottom));
}

bool WidgetFrame::ClampToWorkArea() {
    const WidgetSize before = _size;
    FitSize(_size.Scale(), _size.Length());
    const ScreenRect rect = _window.Bounds();
    const ScreenRect work = _window.WorkArea();
    const int left = KeepWithin(rect.Left, _size.Width(), work.Left, work.Right);
    const int top = KeepWithin(rect.Top, _size.Height(), work.Top, work.Bottom);
    if (left != rect.Left || top != rect.Top || _size.Width() != rect.Width() || _size.Height() != rect.Height()) {
        MoveTo(left, top);
    }
    if (SameSize(_size, before)) {
        return false;
    }
    _resized.Raise();
    return true;
}

void WidgetFrame::PublishBounds() {
    _hook.SetWidgetRect(_window.Bounds());
}

} // namespace Noruk::Platform
