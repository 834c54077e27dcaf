#pragma once

#include "panel/kit/TileGrid.h"
#include "panel/pages/weapon/WeaponCell.h"
#include "panel/pages/weapon/WeaponList.h"

namespace Noruk::Game {

/// The Weapon page's grid of weapons to equip, with the switch between the owned ones and all of them.
class EquipmentView {
public:
    /// `onChange` runs whenever the view needs another `Draw` for reasons of its own.
    EquipmentView(Engine::Node& page, const PanelContext& context, const WeaponModel& model,
                  std::function<void()> onChange);
    EquipmentView(const EquipmentView&) = delete;
    EquipmentView& operator=(const EquipmentView&) = delete;

    [[nodiscard]] Engine::Node& Rect() const { return _root; }
    [[nodiscard]] const WeaponFilter& Filter() const { return _list.Filter(); }

    /// Each sorts the weapons anew and goes back to the first page.
    void SetFilter(const WeaponFilter& filter);
    void SetGrade(std::optional<Core::WeaponGrade> grade) { SetFilter({Filter().OwnedOnly, grade}); }
    void SetOwnedOnly(bool ownedOnly) { SetFilter({ownedOnly, Filter().Grade}); }

    void SetWidth(float width);
    void TurnPage(int pages) { _grid.Pages().Turn(pages); }
    void Draw();

private:
    const WeaponModel& _model;
    std::function<void()> _onChange;
    WeaponList _list;
    Engine::Node& _root;
    UiButton& _ownedOnly;
    TileGrid<WeaponCell> _grid;
    Engine::Label& _empty;
    UiButton& _clearFilter;
};

} // namespace Noruk::Game
