#pragma once

#include "panel/kit/ChipRow.h"
#include "panel/kit/PanelPage.h"
#include "panel/pages/pet/BattlePetView.h"
#include "panel/pages/pet/CompanionView.h"

namespace Noruk::Game {

/// The companions or the battle pets, with the two chips that choose between them once there are battle pets.
class PanelPetTab final : public PanelPage {
public:
    PanelPetTab(Engine::Node& page, const PanelContext& context, const PetModel& model);

    /// Turns the companions to the page of the one that walks with the hero.
    void ShowCompanion() { _companions.ShowCompanion(); }

    /// Catches up with the model while on screen.
    void Follow();
    /// For a change of the model's rules, which `Follow` does not watch.
    void Invalidate();

    void SetWidth(float width) override;
    void Tick(double time) override { Shown().Animate(time); }
    void Scroll(int steps) override { Shown().TurnPage(steps); }

private:
    [[nodiscard]] bool IsBattlePetView() const { return _battlePets.Rect().IsActive(); }
    [[nodiscard]] PetView& Shown();
    void SetBattleView(bool battle);

    Engine::Node& _page;
    const PetModel& _model;
    CompanionView _companions;
    BattlePetView _battlePets;
    Engine::Node& _modeLayer;
    ChipRow _modes;
};

} // namespace Noruk::Game
