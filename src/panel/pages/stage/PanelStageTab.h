#pragma once

#include "panel/kit/ChipRow.h"
#include "panel/kit/PanelPage.h"
#include "panel/pages/stage/PanelRaidView.h"
#include "panel/pages/stage/StageDrum.h"

namespace Noruk::Game {

/// The Stage page. One view picks a stage on a drum, says whether its boss can be beaten and moves the hero there;
/// the other is today's raid.
class PanelStageTab final : public PanelPage {
public:
    PanelStageTab(Engine::Node& page, const PanelContext& context);

    void BindBossHp(StageDrum::BossHpSource bossHp) { _drum.BindBossHp(std::move(bossHp)); }
    void SetStage(int stage, int maxStage, int recommended, std::string_view detail);
    void SetRaid(const RaidStatus& status) { _raid.SetStatus(status); }
    void SetRaidView(bool raid);
    [[nodiscard]] bool IsRaidView() const { return _raid.Rect().IsActive(); }

    void OnChosen() override { _drum.ResetFocus(); }
    void Tick(double time) override { _drum.Tick(time); }
    void Scroll(int steps) override;
    [[nodiscard]] DragArea* GetDragArea() override { return &_drum; }

private:
    void DrawChoice();
    void DrawRecommendation(std::string_view detail);

    ChipRow _modes;
    Engine::Node& _stageView;
    StageDrum _drum;
    Engine::Label& _verdict;
    UiButton& _toRecommended;
    UiButton& _move;
    PanelRaidView _raid;
    Drawn<int, int, int, std::string> _drawn;
};

} // namespace Noruk::Game
