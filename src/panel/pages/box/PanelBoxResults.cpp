#include "panel/pages/box/PanelBoxResults.h"

#include "core/WeaponGacha.h"
#include "panel/kit/WeaponLook.h"
#include "panel/reveal/BoxPrize.h"

namespace Noruk::Game {
namespace {

constexpr int RowsPerPage = 5;
constexpr float HeaderHeight = 24;
constexpr float RowsTop = 30;
constexpr float RowHeight = 30;
constexpr float RowPitch = 32;

} // namespace

PanelBoxResults::Row::Row(Engine::Node& parent, int index)
    : Rect(AddImage(parent, "Row" + std::to_string(index),
                    Spot::Row(0, 0, RowsTop + RowPitch * static_cast<float>(index), RowHeight),
                    index % 2 == 0 ? PanelUi::Surface : PanelUi::Background)),
      Rail(AddImage(Rect, "Grade", Spot::TopLeft(0, 0, 2, RowHeight), PanelUi::Muted)),
      Icon(AddIcon(Rect, "Icon", Spot::TopLeft(6, 1, 28, 28))),
      Name(AddLabel(Rect, "Name", {.At = Spot::Row(40, 4, 0, 17), .Size = 14, .MinSize = 10})),
      Detail(AddLabel(Rect, "Detail", {.At = Spot::Row(40, 4, 17, 13), .Size = 10})) {}

PanelBoxResults::PanelBoxResults(Engine::Node& page, const PanelContext& context, const Core::WeaponGacha& gacha,
                                 std::function<void()> onBack)
    : _sheets(context.Sheets),
      _gacha(gacha),
      _root(AddLayer(page, "Results")),
      _count(AddLabel(_root, "Count",
                      {.At = Spot::Row(54, 80, 0, HeaderHeight),
                       .Size = 10,
                       .Color = PanelUi::Muted,
                       .Align = Engine::Align::Center,
                       .MinSize = SmallestFontSize})),
      _pager(_root, context.Buttons, Pager::Look::List, RowsPerPage, [this] { DrawRows(); }) {
    UiButton& back = context.Buttons.Add(_root, "Back",
                                         {.At = Spot::TopLeft(0, 0, 52, HeaderHeight),
                                          .Kind = UiButton::Kind::Flat,
                                          .Label = L::T("‹ 상자"),
                                          .OnClick = std::move(onBack)});
    back.SetHint(L::T("상자로"));

    // The list shows only after the reveal, so there is never anything left to skip.
    UiButton& skip = context.Buttons.Add(_root, "Skip",
                                         {.At = Spot::TopRight(0, 0, 76, HeaderHeight),
                                          .Size = 10,
                                          .Label = L::T("공개 완료"),
                                          .Tooltip = L::T("연출 건너뛰기")});
    skip.SetInteractable(false);

    for (int index = 0; index < RowsPerPage; ++index) {
        _rows.emplace_back(_root, index);
    }
}

void PanelBoxResults::SetResults(std::span<const BoxResult> results) {
    _results.assign(results.begin(), results.end());
    const auto count = static_cast<int>(_results.size());
    _count.SetText(L::F("{0}개 획득", Base::Grouped(count)));
    _pager.SetCount(count);
    _pager.ShowItem(0);
    DrawRows();
}

void PanelBoxResults::TurnPage(int delta) {
    if (_root.IsActive()) {
        _pager.Turn(delta);
    }
}

void PanelBoxResults::DrawRows() {
    for (int index = 0; index < RowsPerPage; ++index) {
        const Row& row = _rows[index];
        row.Rect.SetActive(index < _pager.ItemsShown());
        if (row.Rect.IsActive()) {
            DrawRow(row, _pager.First() + index);
        }
    }
}

void PanelBoxResults::DrawRow(const Row& row, int index) {
    const BoxResult& result = _results[index];
    const Core::WeaponInfo& weapon = *result.Weapon;
    const Engine::Color ink = GradeInk(weapon.Grade);
    row.Rail.SetColor(ink);
    row.Icon.SetSprite(WeaponIcon(_sheets, weapon));
    row.Name.SetText(Base::Format("{0}. {1}", index + 1, weapon.Name));
    row.Detail.SetText(Base::Format("{0}  {1}", _gacha.GradeName(weapon.Grade),
                                    result.IsNew() ? L::T("새 무기") : StoredText(result)));
    row.Detail.SetColor(result.IsNew() ? PanelUi::Success : ink);
}

} // namespace Noruk::Game
