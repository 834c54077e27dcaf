#include "panel/pages/weapon/EquipmentView.h"

#include "core/L.h"
#include "panel/kit/Elements.h"

namespace Noruk::Game {

namespace {

constexpr TileGridLayout Layout{.MaxColumns = 8, .ColumnWidth = 62, .Top = 56, .RowPitch = 70, .Height = 64, .Gap = 6};
constexpr Spot SwitchBesideJobs = Spot::TopRight(0, 1, 52, 22);
constexpr Spot SwitchBesideHeading = Spot::TopRight(0, 0, 76, 22);

std::string SwitchLabel(bool ownedOnly, bool narrow) {
    if (ownedOnly) {
        return L::T("보유만");
    }
    return narrow ? L::T("모두") : L::T("모든 무기");
}

} // namespace

EquipmentView::EquipmentView(Engine::Node& page, const PanelContext& context, const WeaponModel& model,
                             std::function<void()> onChange)
    : _model(model),
      _onChange(std::move(onChange)),
      _list(model),
      _root(AddLayer(page, "EquipmentView")),
      _ownedOnly(context.Buttons.Add(_root, "Filter",
                                     {.Kind = UiButton::Kind::Card,
                                      .Tooltip = L::T("보유 무기만 / 전체"),
                                      .OnClick = [this] { SetOwnedOnly(!Filter().OwnedOnly); }})),
      _grid(_root, "Weapon", context, Layout, _onChange),
      _empty(AddStatus(_root, "Empty", Spot::Row(0, 0, 78, 52))),
      _clearFilter(context.Buttons.Add(_root, "ClearFilter",
                                       {.At = Spot::TopCenter(140, 140, 28),
                                        .Label = L::T("모든 무기 보기"),
                                        .OnClick = [this] { SetOwnedOnly(false); }})) {
    _empty.SetText(L::T("이 등급의 보유 무기 없음"));
}

void EquipmentView::SetFilter(const WeaponFilter& filter) {
    _list.SetFilter(filter);
    _grid.Pages().ShowItem(0);
    _onChange();
}

void EquipmentView::SetWidth(float width) {
    (_model.HasJobs() ? SwitchBesideJobs : SwitchBesideHeading).ApplyTo(_ownedOnly.Rect());
    _grid.SetWidth(width);
}

void EquipmentView::Draw() {
    _list.Update();
    _grid.Show(_list.Count(), [this](WeaponCell& cell, int index) { cell.Show(_model, _list[index]); });
    _ownedOnly.SetLabel(SwitchLabel(Filter().OwnedOnly, _model.HasJobs()));
    _ownedOnly.SetSelected(Filter().OwnedOnly);
    _empty.SetActive(_list.Count() == 0);
    _clearFilter.Rect().SetActive(_list.Count() == 0 && Filter().OwnedOnly);
}

} // namespace Noruk::Game
