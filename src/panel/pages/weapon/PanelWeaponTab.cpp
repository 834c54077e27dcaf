#include "panel/pages/weapon/PanelWeaponTab.h"

#include "core/L.h"

namespace Noruk::Game {

PanelWeaponTab::PanelWeaponTab(Engine::Node& page, const PanelContext& context, const WeaponModel& model)
    : _page(page),
      _context(context),
      _model(model),
      _heading(page, context, model, [this] { ShowEquipped(); }),
      _chips(
          page, context.Buttons, [this](auto grade) { ShowGrade(grade); }, [this](WeaponView view) { Show(view); }),
      _equipment(page, context, model, [this] { Invalidate(); }) {}

void PanelWeaponTab::OfferJobs() {
    _heading.AddJobChips();
    _fusion.emplace(_page, _context, _model, _chips.AddFusionTab());
    _equipment.SetGrade({});
    Relayout();
}

void PanelWeaponTab::OfferEnhance() {
    _enhance.emplace(_page, _context, _model, _chips.AddEnhanceTab());
    Relayout();
}

void PanelWeaponTab::Relayout() {
    _reminded.Forget();
    SetWidth(_page.Width());
}

void PanelWeaponTab::SetWidth(float width) {
    _chips.SetWidth(width);
    _equipment.SetWidth(width);
    Invalidate();
}

void PanelWeaponTab::Scroll(int steps) {
    if (_view == WeaponView::Equipment) {
        _equipment.TurnPage(steps);
    }
}

void PanelWeaponTab::ShowFusionResult(const Core::FusionResult& result) {
    if (_fusion) {
        _fusion->SetResult(result);
        Show(WeaponView::Fusion);
    }
}

void PanelWeaponTab::ShowEnhanceResult(const Core::EnhanceResult& result) {
    if (_enhance) {
        _enhance->SetResult(result);
        Show(WeaponView::Enhance);
    }
}

void PanelWeaponTab::OnJobSwitched() {
    _equipment.SetGrade({});
    if (_fusion) {
        _fusion->SetResult({});
    }
    if (_enhance) {
        _enhance->SetResult({});
    }
}

void PanelWeaponTab::Show(WeaponView view) {
    _view = view;
    _reminded.Forget(); // A result may have left the totals as they were.
}

void PanelWeaponTab::ShowGrade(std::optional<Core::WeaponGrade> grade) {
    _equipment.SetGrade(grade);
    Show(WeaponView::Equipment);
}

void PanelWeaponTab::ShowEquipped() {
    _equipment.SetFilter({});
    Show(WeaponView::Equipment);
}

void PanelWeaponTab::Follow() {
    if (!_model.Equipped) {
        return; // The grid is sorted only once, and needs to know what goes first.
    }
    const int enhanceLevels = _model.Enhance ? _model.Enhance->TotalLevels() : 0;
    if (_reminded.Update(_model.Equipped, _model.Book.TotalCopies(), enhanceLevels)) {
        Remind();
        Invalidate();
    }
    if (_page.IsVisible() && _drawn.Update(_model.Adventure.PlayerLevel(), _model.MasteryLevels, _model.EquippedExp)) {
        Draw();
    }
}

void PanelWeaponTab::Remind() {
    if (_fusion) {
        _fusion->DrawTab();
    }
    if (_enhance) {
        _enhance->DrawTab();
    }
    if (_fusion && _fusion->CanFuse()) {
        SetReminder(L::T("합성 가능"));
    } else {
        SetReminder(_enhance && _enhance->CanEnhance() ? L::T("강화 가능") : "");
    }
}

void PanelWeaponTab::Draw() {
    const auto drawIfShown = [this](auto& part, WeaponView view) {
        part.Rect().SetActive(view == _view);
        if (view == _view) {
            part.Draw();
        }
    };
    _heading.Draw();
    _chips.Select(_view, _equipment.Filter().Grade);
    drawIfShown(_equipment, WeaponView::Equipment);
    if (_fusion) {
        drawIfShown(*_fusion, WeaponView::Fusion);
    }
    if (_enhance) {
        drawIfShown(*_enhance, WeaponView::Enhance);
    }
}

} // namespace Noruk::Game
