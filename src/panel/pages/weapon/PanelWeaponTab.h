#pragma once

#include "panel/kit/Drawn.h"
#include "panel/kit/PanelPage.h"
#include "panel/pages/weapon/EnhanceView.h"
#include "panel/pages/weapon/EquipmentView.h"
#include "panel/pages/weapon/FusionView.h"
#include "panel/pages/weapon/WeaponChips.h"
#include "panel/pages/weapon/WeaponHeading.h"

namespace Noruk::Game {

/// One job's weapons: two rows of chips over the equipment grid, the fusion view or the enhance view. Its reminder
/// says when something can be fused or enhanced.
class PanelWeaponTab final : public PanelPage {
public:
    PanelWeaponTab(Engine::Node& page, const PanelContext& context, const WeaponModel& model);

    /// Each at most once and in this order, when the model has what they name.
    void OfferJobs();
    void OfferEnhance();

    /// Each is ignored without its view.
    void ShowFusionResult(const Core::FusionResult& result);
    void ShowEnhanceResult(const Core::EnhanceResult& result);
    /// Keeps the view, and forgets the grade, the page and the results, which belonged to the other job.
    void OnJobSwitched();

    /// Catches up with the model: the reminder always, the rest while it is on screen.
    void Follow();
    /// For a change that `Follow` does not watch.
    void Invalidate() { _drawn.Forget(); }

    void SetWidth(float width) override;
    void Scroll(int steps) override;

private:
    void Show(WeaponView view);
    void ShowGrade(std::optional<Core::WeaponGrade> grade);
    void ShowEquipped();
    void Relayout();
    void Remind();
    void Draw();

    Engine::Node& _page;
    const PanelContext& _context;
    const WeaponModel& _model;

    WeaponHeading _heading;
    WeaponChips _chips;
    EquipmentView _equipment;
    std::optional<FusionView> _fusion;
    std::optional<EnhanceView> _enhance;
    WeaponView _view = WeaponView::Equipment;

    Drawn<const Core::WeaponInfo*, int, int> _reminded;
    Drawn<int, int, std::int64_t> _drawn;
};

} // namespace Noruk::Game
