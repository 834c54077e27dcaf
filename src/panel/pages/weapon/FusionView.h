#pragma once

#include "panel/pages/weapon/WeaponModel.h"
#include "panel/pages/weapon/Workbench.h"

#include <optional>
#include <vector>

namespace Noruk::Game {

/// A row for each grade whose spares fuse into a weapon of the next, for the job shown. The model must have its jobs.
class FusionView {
public:
    FusionView(Engine::Node& page, const PanelContext& context, const WeaponModel& model, UiButton& tab);

    [[nodiscard]] Engine::Node& Rect() const { return _bench.Rect(); }
    /// As of the last `DrawTab`.
    [[nodiscard]] bool CanFuse() const { return _bench.IsReady(); }
    void SetResult(std::optional<Core::FusionResult> result) { _result = std::move(result); }

    void DrawTab();
    void Draw();

private:
    void DrawRow(const ActionRow& row, Core::WeaponGrade grade) const;
    void DrawResult(const Core::FusionResult& result);
    void DrawSummary();

    const WeaponModel& _model;
    const Core::WeaponCodex& _codex;
    Workbench _bench;
    std::vector<ActionRow> _rows;
    std::optional<Core::FusionResult> _result;
};

} // namespace Noruk::Game
