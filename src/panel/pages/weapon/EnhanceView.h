#pragma once

#include "panel/pages/weapon/WeaponModel.h"
#include "panel/pages/weapon/Workbench.h"

#include <optional>
#include <vector>

namespace Noruk::Game {

/// A row for each of the shown job's first four Legendary weapons, with the odds of its next level. The model must
/// have its rules of enhancement.
class EnhanceView {
public:
    EnhanceView(Engine::Node& page, const PanelContext& context, const WeaponModel& model, UiButton& tab);
    EnhanceView(const EnhanceView&) = delete;
    EnhanceView& operator=(const EnhanceView&) = delete;

    [[nodiscard]] Engine::Node& Rect() const { return _bench.Rect(); }
    /// As of the last `DrawTab`.
    [[nodiscard]] bool CanEnhance() const { return _bench.IsReady(); }
    void SetResult(const std::optional<Core::EnhanceResult>& result) { _result = result; }

    /// Also finds the weapons that `Draw` lists.
    void DrawTab();
    void Draw();

private:
    struct Row {
        ActionRow Action;
        Engine::Image& Icon;
        const Core::WeaponInfo* Weapon = nullptr;
    };

    void DrawRow(const Row& row, const Core::WeaponInfo& weapon) const;
    [[nodiscard]] std::string RowTooltip(const Core::WeaponInfo& weapon) const;
    void DrawResult(const Core::EnhanceResult& result);

    SheetLibrary& _sheets;
    const WeaponModel& _model;
    const Core::WeaponEnhance& _enhance;
    Workbench _bench;
    std::vector<Row> _rows;
    std::optional<Core::EnhanceResult> _result;
};

} // namespace Noruk::Game
