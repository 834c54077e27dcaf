#pragma once

#include "panel/kit/Drawn.h"
#include "panel/kit/PanelPage.h"
#include "panel/pages/settings/QuitControls.h"
#include "panel/pages/settings/SettingStepper.h"
#include "panel/pages/settings/TransparencySlider.h"

namespace Noruk::Game {

/// The settings card: the window's transparency, size, length and place, the language, the automatic boss and quitting.
/// It only asks for changes, and shows what it is told came of them.
class PanelWindowSettings final : public PanelPage {
public:
    PanelWindowSettings(Engine::Node& page, const PanelContext& context);

    void SetWindow(float scale, int length, bool topmost);
    void SetAutoBoss(bool on);
    void Sync(int transparencyPercent) { _transparency.Sync(transparencyPercent); }
    void SetUpdate(std::optional<std::string_view> version) { _quit.SetUpdate(version); }
    /// A phone has no window: only the language, boss and quit rows stay.
    void SetMobile();

    void OnChosen() override { _quit.ArmQuit(false); }
    [[nodiscard]] DragArea* GetDragArea() override { return &_transparency; }

private:
    TransparencySlider _transparency;
    SettingRow _sizeRow;
    SettingRow _lengthRow;
    SettingRow _placeRow;
    SettingRow _languageRow;
    SettingRow _bossRow;
    SettingRow _quitRow;

    SettingStepper _size;
    SettingStepper _length;
    UiButton& _topmost;
    UiButton& _autoBoss;
    QuitControls _quit;

    Drawn<float, int, bool> _drawnWindow;
    Drawn<bool> _drawnAutoBoss;
};

} // namespace Noruk::Game
