#include "panel/pages/settings/SettingStepper.h"

#include "panel/kit/Elements.h"

namespace Noruk::Game {

namespace {

constexpr float StepWidth = 28;

} // namespace

SettingStepper::SettingStepper(const SettingRow& row, const Step& down, const Step& up)
    : _down(row.AddButton("Down", Spot::TopLeft(0, 0, StepWidth, SettingRow::Height), "-", down.Tooltip,
                          row.Request(down.Setting))),
      _up(row.AddButton("Up", Spot::TopRight(0, 0, StepWidth, SettingRow::Height), "+", up.Tooltip,
                        row.Request(up.Setting))),
      _value(AddLabel(row.Controls(), "Value",
                      {.At = Spot::Inset(StepWidth, 0, StepWidth, 0), .Align = Engine::Align::Center})) {
    _down.SetFontSize(_value.FontSize());
    _up.SetFontSize(_value.FontSize());
}

void SettingStepper::Show(std::string_view value, bool canStepDown, bool canStepUp) {
    _value.SetText(value);
    _down.SetInteractable(canStepDown);
    _up.SetInteractable(canStepUp);
}

} // namespace Noruk::Game
