#pragma once

#include "platform/desktop/ScreenRect.h"

namespace Noruk::Platform {

/// How large the widget is: the player's scale and length, kept within their limits and the work area, and the
/// pixels that follow from them.
class WidgetSize {
public:
    static constexpr float MinScale = 0.6F;
    static constexpr float MaxScale = 3.0F;
    static constexpr float ScaleStep = 0.05F;
    static constexpr int MinLength = 240;
    static constexpr int MaxLength = 960;

    /// `dpi` is 0 when unknown; `baseHeight` is the strip's logical height.
    WidgetSize(int dpi, int baseHeight);

    /// Takes the nearest scale and length that are allowed and fit.
    void Fit(float scale, int length, ScreenRect workArea);

    /// Takes effect with the next `Fit`.
    void SetPanelHeight(int height) { _panelHeight = height; }

    [[nodiscard]] float DpiScale() const { return _dpiScale; }
    [[nodiscard]] float Scale() const { return _scale; }
    [[nodiscard]] int Length() const { return _length; }
    [[nodiscard]] int PanelHeight() const { return _panelHeight; }
    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }

    /// A distance that follows the screen's DPI but not the player's scale.
    [[nodiscard]] int ToPixels(int distance) const;

    /// The scale on the grid, and the length, that come closest to a size in pixels.
    [[nodiscard]] float ScaleForHeight(int pixels) const;
    [[nodiscard]] int LengthForWidth(int pixels, float scale) const;

    [[nodiscard]] static float SnapScale(float scale);

    /// The next line of a grid above the value, or below it when `direction` is not positive.
    [[nodiscard]] static float NextStep(float value, float grid, int direction);

private:
    float _dpiScale;
    int _baseHeight;
    int _panelHeight = 0;
    float _scale = 1;
    int _length = MinLength;
    int _width = 0;
    int _height = 0;
};

} // namespace Noruk::Platform
