#include "panel/pages/weapon/Workbench.h"

#include "panel/kit/Elements.h"
#include "panel/kit/WeaponLook.h"

namespace Noruk::Game {

namespace {

constexpr float RowTop = 54;
constexpr float RowPitch = 34;
constexpr float RowHeight = 31;
constexpr float RailWidth = 3;
constexpr float StripHeight = 34;
constexpr float TextLeft = 10;
constexpr float TextLeftOfIcon = 44;

} // namespace

Workbench::Workbench(Engine::Node& page, const std::string& name, const PanelContext& context, UiButton& tab)
    : _context(context),
      _tab(tab),
      _readyDot(AddReadyDot(tab.Rect(), 0)),
      _root(AddLayer(page, name + "View")),
      _strip(AddLayer(_root, name + "Result", Spot::Row(0, 0, RowTop + Rows * RowPitch, StripHeight))),
      _rail(AddImage(_strip, "Grade", Spot::TopLeft(0, 1, RailWidth, StripHeight - 1), PanelUi::Accent)),
      _icon(AddIcon(_strip, "Icon", Spot::TopLeft(7, 2, 32, 32))),
      _name(AddLabel(_strip, "Name", {.MinSize = SmallestFontSize})),
      _detail(AddLabel(_strip, "Detail", {.Size = 10, .MinSize = SmallestFontSize})) {
    AddImage(_strip, "Edge", Spot::Row(0, 0, 0, 1), PanelUi::Border);
    _root.SetActive(false);
}

ActionRow Workbench::AddRow(const std::string& name, int index, Core::WeaponGrade grade, float textLeft,
                            std::function<void()> onClick) {
    const Spot at = Spot::Row(0, 0, RowTop + static_cast<float>(index) * RowPitch, RowHeight);
    const ActionRow row(_root, name + "Row" + std::to_string(index), {.At = at, .TextLeft = textLeft}, _context.Buttons,
                        name, std::move(onClick));
    AddImage(row.Rect, "Grade", Spot::TopLeft(0, 0, RailWidth, RowHeight), GradeInk(grade));
    return row;
}

void Workbench::ShowResult(const Core::WeaponInfo& weapon, std::string_view name, std::string_view detail, bool gain) {
    _rail.SetColor(GradeInk(weapon.Grade));
    _icon.SetSprite(WeaponIcon(_context.Sheets, weapon));
    Write(TextLeftOfIcon, name, detail, gain ? PanelUi::Success : PanelUi::Muted);
}

void Workbench::ShowSummary(std::string_view name, std::string_view detail) {
    _rail.SetColor(PanelUi::Accent);
    _icon.SetSprite({});
    Write(TextLeft, name, detail, PanelUi::Muted);
}

void Workbench::Write(float left, std::string_view name, std::string_view detail, Engine::Color detailColor) {
    Spot::Row(left, 4, 4, 15).ApplyTo(_name);
    Spot::Row(left, 4, 20, 13).ApplyTo(_detail);
    _name.SetText(name);
    _detail.SetText(detail);
    _detail.SetColor(detailColor);
}

} // namespace Noruk::Game
