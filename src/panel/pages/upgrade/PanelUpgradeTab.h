#pragma once

#include "panel/kit/Drawn.h"
#include "panel/kit/PanelContext.h"
#include "panel/kit/PanelPage.h"
#include "panel/pages/upgrade/UpgradeRow.h"

#include <deque>

namespace Noruk::Game {

/// A column of the ways to spend gold. Its reminder says when a level can be bought.
class PanelUpgradeTab final : public PanelPage {
public:
    PanelUpgradeTab(Engine::Node& page, const PanelContext& context, const UpgradeModel& model);

    /// Catches up with the model: the reminder always, the rows while they are on screen.
    void Follow();
    /// For a change of the model's rules, which `Follow` does not watch.
    void Invalidate();

private:
    void Draw();

    Engine::Node& _page;
    const UpgradeModel& _model;
    std::deque<UpgradeRow> _rows; ///< By mode.
    Drawn<UpgradeProgress> _reminded;
    Drawn<UpgradeProgress, double, const Core::JobInfo*> _drawn;
};

} // namespace Noruk::Game
