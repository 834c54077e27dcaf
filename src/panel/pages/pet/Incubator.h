#pragma once

#include "panel/kit/PanelContext.h"
#include "panel/kit/ProgressBar.h"
#include "panel/pages/pet/PetModel.h"

namespace Noruk::Game {

/// The egg that is hatching, with a bar that the presses fill. It is a button only for the sake of its tooltip.
class Incubator {
public:
    static constexpr float Width = 110;

    Incubator(Engine::Node& parent, const PanelContext& context);

    void Draw(const Core::BattlePetBook& book, double eggDropChance);

private:
    UiButton& _button;
    ProgressBar _progress;
};

} // namespace Noruk::Game
