#pragma once

#include "panel/kit/Drawn.h"
#include "panel/pages/pet/Incubator.h"
#include "panel/pages/pet/PetView.h"

namespace Noruk::Game {

/// Every species that hatches from an egg, under the one deployed and the incubator. It may be followed only once the
/// model has its battle pets.
class BattlePetView final : public PetView {
public:
    BattlePetView(Engine::Node& page, const PanelContext& context, const PetModel& model);

    void Follow() override;
    void Invalidate() override { _drawn.Forget(); }

private:
    void DrawHead(const Core::BattlePetBook& book);

    const PetModel& _model;
    Engine::Label& _deployed;
    Engine::Label& _summary;
    Incubator _incubator;
    Drawn<int, int, int> _drawn;
};

} // namespace Noruk::Game
