#include "panel/pages/weapon/FusionView.h"

#include "panel/kit/PanelText.h"
#include "panel/kit/WeaponLook.h"
#include "session/WidgetMenu.h"

#include <algorithm>
#include <array>

namespace Noruk::Game {

namespace {

using Base::Format;
using Core::WeaponGrade;

constexpr std::array<WeaponGrade, Workbench::Rows> FuseGrades{WeaponGrade::Common, WeaponGrade::Uncommon,
                                                              WeaponGrade::Rare, WeaponGrade::Epic};
constexpr float TextLeft = 10;

} // namespace

FusionView::FusionView(Engine::Node& page, const PanelContext& context, const WeaponModel& model, UiButton& tab)
    : _model(model), _codex(*model.Codex), _bench(page, "Fusion", context, tab) {
    for (int i = 0; i < Workbench::Rows; ++i) {
        const WeaponGrade grade = FuseGrades[i];
        _rows.push_back(_bench.AddRow("Fuse", i, grade, TextLeft, [&context, &model, grade] {
            context.Events.CommandRequested.Raise(WidgetMenu::FuseCommand(model.JobIndex(), grade));
        }));
    }
    tab.SetTooltip(L::F("여분 {0}개 → 다음 등급 무기 1개\n일반 → 고급 → 희귀 → 영웅 → 전설",
                        _codex.FusionCost(WeaponGrade::Common)));
}

void FusionView::DrawTab() {
    _bench.SetReady(std::ranges::any_of(
        FuseGrades, [this](WeaponGrade grade) { return _codex.CanFuse(_model.JobFilter(), grade); }));
    _bench.Tab().SetHint(CanFuse() ? L::T("합성 가능") : L::T("무기 합성"));
}

void FusionView::Draw() {
    for (int i = 0; i < Workbench::Rows; ++i) {
        DrawRow(_rows[i], FuseGrades[i]);
    }
    if (_result) {
        DrawResult(*_result);
    } else {
        DrawSummary();
    }
}

void FusionView::DrawRow(const ActionRow& row, WeaponGrade grade) const {
    const std::string& job = _model.JobFilter();
    const WeaponGrade next = Core::WeaponCodex::NextGrade(grade).value();
    const std::string from = _model.Gacha.GradeName(grade);
    const std::string to = _model.Gacha.GradeName(next);
    const int cost = _codex.FusionCost(grade);
    const int spares = _codex.SpareCount(job, grade);
    const bool exists = _codex.HasFusion(job, grade);

    row.Title.SetText(
        L::F("{0} {1}개 → {2} 1개", Markup::Color(GradeInk(grade), from), cost, Markup::Color(GradeInk(next), to)));
    row.Detail.SetText((exists ? L::T("여분 ") + Format("{0}  ", spares) : to + L::T(" 무기 없음  ")) + L::T("도감 ") +
                       Format("{0}/{1}", _codex.RegisteredCount(job, grade), _codex.TotalCount(job, grade)));

    UiButton& fuse = row.Button;
    fuse.SetInteractable(_codex.CanFuse(job, grade));
    fuse.SetTooltip(
        L::F("{0} {1} 여분 {2}개 → {3} 무기 1개 (무작위)\n여분이 많은 무기부터 사용\n새 무기는 도감 등록, 공격력 +{4}%",
             _model.JobName(job), from, cost, to, Base::FormatNumber(_codex.CodexBonus(next) * 100, "0.#")));
    if (fuse.Interactable()) {
        fuse.SetLabel(L::T("합성"));
        fuse.SetHint(L::F("{0} 여분 {1}개 → {2} 무기 1개", from, cost, to));
    } else if (exists) {
        fuse.SetLabel(Format("{0} / {1}", spares, cost));
        fuse.SetHint(L::T("여분 부족"));
    } else {
        fuse.SetLabel(L::T("없음"));
        fuse.SetHint(to + L::T(" 무기 없음"));
    }
}

void FusionView::DrawResult(const Core::FusionResult& result) {
    const Core::WeaponInfo& weapon = *result.Weapon;
    const std::string gain = result.IsNew() ? L::T("새 무기! 공격력 +") + ShortPercent(_codex.CodexBonus(weapon.Grade))
                                            : L::T("여분 +1 (×") + Format("{0})", result.Copies);
    _bench.ShowResult(weapon, weapon.Name, _model.Gacha.GradeName(weapon.Grade) + "  " + gain, result.IsNew());
}

void FusionView::DrawSummary() {
    const std::string& job = _model.JobFilter();
    _bench.ShowSummary(_model.JobName(job) + L::T(" 도감 ") +
                           Format("{0} / {1}", _codex.RegisteredCount(job), _codex.TotalCount(job)),
                       L::T("도감 보상 공격력 +") + ShortPercent(_codex.DamageBonus()));
}

} // namespace Noruk::Game
