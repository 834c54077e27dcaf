#include "panel/pages/upgrade/PanelUpgradeTab.h"

#include "core/L.h"
#include "session/WidgetMenu.h"

namespace Noruk::Game {

namespace {

struct RowSpec {
    const char* Name;
    int Command;
};

/// In the order of `UpgradeMode`.
constexpr RowSpec Rows[] = {
    {"RowIdle", WidgetMenu::UpgradeIdle},     {"RowDrop", WidgetMenu::UpgradeDrop},
    {"RowAttack", WidgetMenu::UpgradeAttack}, {"RowCrit", WidgetMenu::UpgradeCrit},
    {"RowMove", WidgetMenu::UpgradeMove},     {"RowBox", WidgetMenu::BuyWeaponBox},
};

} // namespace

PanelUpgradeTab::PanelUpgradeTab(Engine::Node& page, const PanelContext& context, const UpgradeModel& model)
    : _page(page), _model(model) {
    for (const RowSpec& row : Rows) {
        _rows.emplace_back(page, row.Name, context.Buttons, context.Command(row.Command));
    }
}

void PanelUpgradeTab::Follow() {
    if (_reminded.Update(_model.Progress)) {
        SetReminder(CanUpgrade(_model) ? L::T("강화 가능") : "");
    }
    const Core::Adventure& adventure = _model.Adventure;
    if (_page.IsVisible() &&
        _drawn.Update(_model.Progress, adventure.Modifiers().DamageMultiplier, adventure.CurrentJob())) {
        Draw();
    }
}

void PanelUpgradeTab::Invalidate() {
    _reminded.Forget();
    _drawn.Forget();
}

void PanelUpgradeTab::Draw() {
    int line = 0;
    for (std::size_t mode = 0; mode < _rows.size(); ++mode) {
        if (const auto offer = UpgradeOffer::Of(static_cast<UpgradeMode>(mode), _model)) {
            _rows[mode].Show(line++, *offer, _model.Progress.Gold);
        } else {
            _rows[mode].Hide();
        }
    }
}

} // namespace Noruk::Game
