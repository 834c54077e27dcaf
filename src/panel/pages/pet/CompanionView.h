#pragma once

#include "panel/kit/Drawn.h"
#include "panel/pages/pet/PetDrawButtons.h"
#include "panel/pages/pet/PetView.h"

namespace Noruk::Game {

/// The pets that can walk with the hero, and the draws that bring more.
class CompanionView final : public PetView {
public:
    CompanionView(Engine::Node& page, const PanelContext& context, const PetModel& model);

    /// Turns to the page that holds the companion.
    void ShowCompanion();

    void Follow() override;
    void Invalidate() override { _drawn.Forget(); }

private:
    void DrawTopRow();
    void DrawTitle();

    const PetModel& _model;
    PetDrawButtons _draws;
    Drawn<int, int, int> _drawn;
};

} // namespace Noruk::Game
