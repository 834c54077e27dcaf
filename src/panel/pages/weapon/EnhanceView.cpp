#include "panel/pages/weapon/EnhanceView.h"

#include "base/Text.h"
#include "panel/kit/Elements.h"
#include "panel/kit/PanelText.h"
#include "panel/kit/WeaponLook.h"
#include "session/WidgetMenu.h"

#include <algorithm>

namespace Noruk::Game {

namespace {

using Base::Format;

constexpr float TextLeft = 38;

std::string RulesText(const Core::WeaponEnhance& enhance) {
    std::vector<std::string> chances;
    chances.reserve(enhance.MaxLevel());
    for (int level = 0; level < enhance.MaxLevel(); ++level) {
        chances.push_back(Format("+{0} {1}", level + 1, ShortPercent(enhance.Chance(level))));
    }
    return L::T("전설 무기 여분 1개로 +1 시도\n성공률 ") + Base::Join(chances, ", ") + L::T("\n단계마다 공격력 +") +
           ShortPercent(enhance.AttackPerLevel()) + L::T(", 실패 시 단계 유지");
}

} // namespace

EnhanceView::EnhanceView(Engine::Node& page, const PanelContext& context, const WeaponModel& model, UiButton& tab)
    : _sheets(context.Sheets), _model(model), _enhance(*model.Enhance), _bench(page, "Enhance", context, tab) {
    for (int i = 0; i < Workbench::Rows; ++i) {
        const ActionRow row = _bench.AddRow("Enhance", i, Core::WeaponEnhance::Grade, TextLeft, [this, &context, i] {
            if (const Core::WeaponInfo* weapon = _rows[i].Weapon) {
                context.Events.CommandRequested.Raise(WidgetMenu::EnhanceCommand(_model.IndexOfWeapon(*weapon)));
            }
        });
        _rows.push_back({row, AddIcon(row.Rect, "Icon", Spot::TopLeft(7, 3, 25, 25))});
    }
    tab.SetTooltip(RulesText(_enhance));
}

void EnhanceView::DrawTab() {
    const auto isListed = [this](const Core::WeaponInfo& weapon) {
        return _model.IsOfJob(weapon) && Core::WeaponEnhance::IsEnhanceable(weapon);
    };
    const auto end = _model.Book.All().end();
    auto next = _model.Book.All().begin();
    for (Row& row : _rows) {
        next = std::find_if(next, end, isListed);
        row.Weapon = next == end ? nullptr : &*next++;
    }
    _bench.SetReady(std::ranges::any_of(
        _rows, [this](const Row& row) { return row.Weapon && _enhance.CanEnhance(*row.Weapon, _model.Book); }));
    _bench.Tab().SetHint(CanEnhance() ? L::T("강화 가능") : L::T("전설 무기 강화"));
}

void EnhanceView::Draw() {
    for (const Row& row : _rows) {
        row.Action.Rect.SetActive(row.Weapon != nullptr);
        if (row.Weapon) {
            DrawRow(row, *row.Weapon);
        }
    }
    if (_result) {
        DrawResult(*_result);
    } else {
        _bench.ShowSummary(L::T("전설 무기 강화"), L::T("단계마다 공격력 +") + ShortPercent(_enhance.AttackPerLevel()) +
                                                       L::T(", 실패 시 유지"));
    }
}

void EnhanceView::DrawRow(const Row& row, const Core::WeaponInfo& weapon) const {
    const bool owned = _model.Book.Owns(weapon);
    const bool maxed = _enhance.IsMaxed(weapon);
    const int level = _enhance.LevelOf(weapon);
    const std::string plus = Format("+{0}", level);
    const std::string odds = L::T("  성공 ") + ShortPercent(_enhance.ChanceOf(weapon));

    row.Icon.SetSprite(WeaponIcon(_sheets, weapon));
    row.Icon.SetAlpha(owned ? 1 : UnownedWeaponAlpha);
    row.Action.Title.SetText(level > 0 ? weapon.Name + " " + Markup::Color(PanelUi::GradeColor(weapon.Grade), plus)
                                       : weapon.Name);
    if (!owned) {
        row.Action.Detail.SetText(L::T("미획득"));
    } else if (maxed) {
        row.Action.Detail.SetText(L::T("최대  공격력 +") + ShortPercent(_enhance.AttackOf(weapon)));
    } else {
        row.Action.Detail.SetText(L::T("여분 ") + std::to_string(_model.Book.SpareOf(weapon)) + odds);
    }

    UiButton& button = row.Action.Button;
    button.SetInteractable(_enhance.CanEnhance(weapon, _model.Book));
    button.SetTooltip(RowTooltip(weapon));
    if (button.Interactable()) {
        button.SetLabel(L::Tc("button", "강화"));
        button.SetHint(Format("{0} {1} → +{2}", weapon.Name, plus, level + 1) + odds);
    } else if (maxed) {
        button.SetLabel(L::T("최대"));
        button.SetHint(weapon.Name + " " + plus + L::T("  최대"));
    } else {
        button.SetLabel(owned ? L::T("여분 0") : L::T("없음"));
        button.SetHint(owned ? L::T("여분 없음") : L::T("미획득"));
    }
}

std::string EnhanceView::RowTooltip(const Core::WeaponInfo& weapon) const {
    const int level = _enhance.LevelOf(weapon);
    const std::string title = Format("{0} +{1}", weapon.Name, level);
    const std::string attack = L::T("\n공격력 +") + ShortPercent(_enhance.AttackOf(weapon));
    const std::string spares = L::T("\n여분 ") + std::to_string(_model.Book.SpareOf(weapon));
    if (_enhance.IsMaxed(weapon)) {
        return title + L::T(" (최대)") + attack + spares;
    }
    return title + Format(" → +{0}", level + 1) + attack + " → +" + ShortPercent(_enhance.AttackAt(weapon, level + 1)) +
           L::T("\n성공 ") + ShortPercent(_enhance.ChanceOf(weapon)) + L::T(", 실패 시 +") + std::to_string(level) +
           L::T(" 유지") + spares;
}

void EnhanceView::DrawResult(const Core::EnhanceResult& result) {
    const Core::WeaponInfo& weapon = *result.Weapon;
    const std::string title = Format("{0} +{1}", weapon.Name, result.After);
    const std::string spares = std::to_string(result.SparesLeft);
    if (!result.Success) {
        _bench.ShowResult(weapon, title + L::T(" 강화 실패"),
                          Format("+{0}", result.After) + L::T(" 유지  여분 ") + spares, false);
        return;
    }
    const auto attack = [&](int level) { return ShortPercent(_enhance.AttackAt(weapon, level)); };
    _bench.ShowResult(weapon, title + L::T(" 강화 성공!"),
                      L::T("공격력 +") + attack(result.Before) + " → +" + attack(result.After) +
                          (result.Maxed ? L::T("  최대") : L::T("  여분 ") + spares),
                      true);
}

} // namespace Noruk::Game
