#include "app/shell/MobileLayout.h"

#include <algorithm>
#include <cmath>

namespace Noruk::Game {

MobileLayout MobileLayout::Compute(int screenWidth, const Engine::Rect& safeArea, int baseWidth, int baseHeight,
                                   int panelHeight, float frame) {
    const auto stageSlot = static_cast<float>(baseHeight);
    const auto panelSlot = static_cast<float>(panelHeight);
    for (int scale = std::max(1, baseWidth > 0 ? screenWidth / baseWidth : 1);; --scale) {
        const auto units = [scale](float pixels) { return std::floor(pixels / static_cast<float>(scale)); };
        MobileLayout layout{
            .Scale = scale,
            .Frame = {units(safeArea.X), units(safeArea.Y), units(safeArea.Width), units(safeArea.Height)}};
        const float width = layout.Frame.Width - 2 * frame;
        layout.Stage = {frame, layout.Frame.Height - stageSlot + frame, width, stageSlot - 2 * frame};
        layout.Panel = {frame, layout.Stage.Y - panelSlot, width, panelSlot - frame};
        layout.Zone = {frame, frame, width, std::max(0.0F, layout.Panel.Y - 2 * frame)};
        if (layout.Zone.Height >= MinZoneHeight || scale == 1) {
            return layout;
        }
    }
}

} // namespace Noruk::Game
