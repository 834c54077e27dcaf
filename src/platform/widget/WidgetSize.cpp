#include "platform/widget/WidgetSize.h"

#include "base/Math.h"
#include "platform/desktop/NativeWindow.h"

#include <algorithm>
#include <cmath>

namespace Noruk::Platform {

WidgetSize::WidgetSize(int dpi, int baseHeight)
    : _dpiScale(dpi > 0 ? static_cast<float>(dpi) / NativeWindow::BaseDpi : 1), _baseHeight(baseHeight) {}

void WidgetSize::Fit(float scale, int length, ScreenRect workArea) {
    // Only the strip has to fit, at its shortest. The panel is cut off rather than have opening it shrink everything.
    const float fittingScale =
        std::min(workArea.Height() / (_dpiScale * _baseHeight), workArea.Width() / (_dpiScale * MinLength));
    const float maxScale = std::clamp(fittingScale, MinScale, MaxScale);
    _scale = std::clamp(SnapScale(scale), MinScale, maxScale);

    const float contentScale = _dpiScale * _scale;
    const int maxLength = std::clamp(Base::RoundDown<int>(workArea.Width() / contentScale), MinLength, MaxLength);
    _length = std::clamp(length, MinLength, maxLength);

    _width = Base::RoundEven<int>(contentScale * _length);
    _height =
        std::min(Base::RoundEven<int>(contentScale * (_baseHeight + _panelHeight)), std::max(1, workArea.Height()));
}

int WidgetSize::ToPixels(int distance) const {
    return Base::RoundEven<int>(_dpiScale * distance);
}

float WidgetSize::ScaleForHeight(int pixels) const {
    // Kept in range here already: a corner dragged past a limit must not have its length worked out from a scale that
    // the window will never have, least of all one of zero or below.
    return std::clamp(SnapScale(pixels / (_dpiScale * (_baseHeight + _panelHeight))), MinScale, MaxScale);
}

int WidgetSize::LengthForWidth(int pixels, float scale) const {
    return Base::RoundEven<int>(pixels / (scale * _dpiScale));
}

float WidgetSize::SnapScale(float scale) {
    return std::nearbyint(scale / ScaleStep) * ScaleStep;
}

float WidgetSize::NextStep(float value, float grid, int direction) {
    // A value that is on a line but for rounding still moves a whole step.
    constexpr float Slack = 0.001F;
    const float lines = value / grid;
    return (direction > 0 ? std::floor(lines + Slack) + 1 : std::ceil(lines - Slack) - 1) * grid;
}

} // namespace Noruk::Platform
