#pragma once

#include "panel/kit/PanelContext.h"
#include "panel/pages/pet/PetModel.h"

namespace Noruk::Game {

/// The paid draw and, while there are tickets, the draw for a ticket, in the top-right corner of the companion view.
/// Both are hidden until the model has its book.
class PetDrawButtons {
public:
    PetDrawButtons(Engine::Node& parent, const PanelContext& context, const PetModel& model);

    /// The buttons narrow to share `room` when it is short. Returns how much of it they took, with a gap.
    float Draw(float room);
    /// Only lets the paid draw follow the gold.
    void FollowGold();

private:
    float Place(float room);

    const PetModel& _model;
    UiButton& _roll;
    UiButton& _ticket;
    std::optional<std::int64_t> _price; ///< None when there is nothing to gain.
};

} // namespace Noruk::Game
