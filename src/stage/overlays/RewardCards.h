#pragma once

#include "stage/overlays/BattlePetHatchView.h"
#include "stage/overlays/PetRevealView.h"

#include <queue>

namespace Noruk::Game {

/// The cards that cover the stage. A pet draw shows at once; hatches, which can come by the dozen after time away,
/// take their turns when nothing else is being shown.
class RewardCards {
public:
    RewardCards(Engine::Node& layer, SheetLibrary& sheets) : _pet(layer, sheets), _hatch(layer, sheets) {}

    void PlayPet(const PetRollResult& result, double now) { _pet.Play(result, now); }
    void QueueHatch(const BattlePetHatchView::Hatch& hatch) { _hatches.push(hatch); }

    /// No hatch starts unless `stageIsFree`.
    void Tick(double now, Engine::Vec2 area, bool stageIsFree);

    [[nodiscard]] bool IsRevealing() const { return IsShowing() || !_hatches.empty(); }
    /// Whether a pet card, at that moment, still keeps the pet drawn from being seen.
    [[nodiscard]] bool HidesDrawnPet(double now) const { return _pet.HidesPet(now); }

private:
    [[nodiscard]] bool IsShowing() const { return _pet.IsActive() || _hatch.IsActive(); }

    PetRevealView _pet;
    BattlePetHatchView _hatch;
    std::queue<BattlePetHatchView::Hatch> _hatches;
};

} // namespace Noruk::Game
