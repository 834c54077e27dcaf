#include "panel/pages/settings/SettingRow.h"

#include "panel/kit/Elements.h"

namespace Noruk::Game {

namespace {

constexpr float NameWidth = 62;
constexpr float NameInset = 4;
/// Room between the name and the controls, so that a long name that shrinks to fit never touches them.
constexpr float NameGap = 4;

} // namespace

SettingRow::SettingRow(Engine::Node& page, std::string name, std::string caption, const PanelContext& context)
    : _context(context),
      _row(AddLayer(page, std::move(name))),
      _controls(AddLayer(_row, "Controls", Spot::Inset(NameWidth, 0, 0, 0))) {
    AddLabel(_row, "Name",
             {.At = Spot::TopLeft(NameInset, 0, NameWidth - NameInset - NameGap, Height),
              .Text = std::move(caption),
              .MinSize = SmallestFontSize});
}

UiButton& SettingRow::AddButton(std::string name, const Spot& at, std::string label, std::string tooltip,
                                std::function<void()> onClick, UiButton::Kind kind) const {
    return _context.Buttons.Add(_controls, std::move(name),
                                {.At = at,
                                 .Kind = kind,
                                 .Size = 11,
                                 .Label = std::move(label),
                                 .Tooltip = std::move(tooltip),
                                 .OnClick = std::move(onClick)});
}

std::function<void()> SettingRow::Request(WindowSetting setting) const {
    return [&events = _context.Events, setting] { events.WindowSettingRequested.Raise(setting); };
}

} // namespace Noruk::Game
