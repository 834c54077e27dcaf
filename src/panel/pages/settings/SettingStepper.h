#pragma once

#include "panel/pages/settings/SettingRow.h"

namespace Noruk::Game {

/// A value between a "-" and a "+" button, filling a row of the settings card.
class SettingStepper {
public:
    struct Step {
        WindowSetting Setting;
        std::string Tooltip;
    };

    SettingStepper(const SettingRow& row, const Step& down, const Step& up);

    void Show(std::string_view value, bool canStepDown, bool canStepUp);

private:
    UiButton& _down;
    UiButton& _up;
    Engine::Label& _value;
};

} // namespace Noruk::Game
