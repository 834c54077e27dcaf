#include "panel/pages/stage/PanelStageTab.h"

#include "core/L.h"
#include "session/WidgetMenu.h"

#include <algorithm>

namespace Noruk::Game {

namespace {

constexpr float ContentTop = 26;

constexpr Spot ButtonSpot(int half) {
    return Spot::Column(half, 2, 174, 32, 6);
}

} // namespace

PanelStageTab::PanelStageTab(Engine::Node& page, const PanelContext& context)
    : _modes(page, context.Buttons),
      _stageView(AddLayer(page, "Stages")),
      _drum(_stageView, ContentTop, [this] { DrawChoice(); }),
      _verdict(AddLabel(
          _stageView, "Detail",
          {.At = Spot::Row(2, 2, 150, 18), .Size = 11, .Align = Engine::Align::Center, .MinSize = SmallestFontSize})),
      _toRecommended(context.Buttons.Add(_stageView, "Recommended",
                                         {.At = ButtonSpot(0),
                                          .Kind = UiButton::Kind::Card,
                                          .OnClick = context.Command(WidgetMenu::StageRecommended)})),
      _move(context.Buttons.Add(_stageView, "Move",
                                {.At = ButtonSpot(1),
                                 .Kind = UiButton::Kind::Primary,
                                 .Size = 13,
                                 .Tooltip = L::T("선택한 스테이지로 이동\n필드 진행은 처음부터"),
                                 .OnClick = [this, &context] { context.Events.StageSelected.Raise(_drum.Focus()); }})),
      _raid(page, ContentTop, context) {
    _modes.Add({"ModeStage", L::T("스테이지"), L::T("스테이지 선택"), 60, [this] { SetRaidView(false); }});
    _modes.Add({"ModeRaid", L::T("레이드"), L::T("레이드"), 50, [this] { SetRaidView(true); }});
    SetStage(1, 1, 1, {});
    SetRaidView(false);
}

void PanelStageTab::SetStage(int stage, int maxStage, int recommended, std::string_view detail) {
    if (_drawn.Update(stage, maxStage, recommended, detail)) {
        _drum.SetStages({.Current = stage, .Highest = std::max(1, maxStage), .Recommended = recommended});
        DrawChoice();
        DrawRecommendation(detail);
    }
}

void PanelStageTab::SetRaidView(bool raid) {
    _drum.Cancel();
    _modes.Select(raid ? 1 : 0);
    _stageView.SetActive(!raid);
    _raid.Rect().SetActive(raid);
}

void PanelStageTab::Scroll(int steps) {
    if (!IsRaidView()) {
        _drum.Turn(steps);
    }
}

void PanelStageTab::DrawChoice() {
    const std::string stage = "ST." + std::to_string(_drum.Focus());
    const bool isCurrent = _drum.Focus() == _drum.GetStages().Current;
    _move.SetLabel(isCurrent ? L::T("현재 스테이지") : stage + L::T(" 이동"));
    _move.SetInteractable(!isCurrent);

    const bool hard = _drum.Focus() > _drum.GetStages().Recommended;
    _verdict.SetText(stage + (hard ? L::T("  보스 처치 불확실") : L::T("  보스 처치 가능")));
    _verdict.SetColor(hard ? PanelUi::Red : PanelUi::Success);
}

void PanelStageTab::DrawRecommendation(std::string_view detail) {
    const StageDrum::Stages& stages = _drum.GetStages();
    const bool isThere = stages.Current == stages.Recommended;
    _toRecommended.SetLabel(isThere ? L::T("추천 스테이지") : L::T("추천 ST.") + std::to_string(stages.Recommended));
    _toRecommended.SetSelected(isThere);
    _toRecommended.SetInteractable(!isThere);

    std::string tooltip =
        isThere ? L::T("현재 스테이지가 추천 스테이지") : L::F("추천 ST.{0}로 이동", stages.Recommended);
    tooltip += L::F("\n추천: 보스를 확실히 잡는 가장 높은 스테이지\n선택 가능 최고 ST.{0}", stages.Highest);
    if (!detail.empty()) {
        tooltip.append("\n").append(detail);
    }
    _toRecommended.SetTooltip(tooltip);
}

} // namespace Noruk::Game
