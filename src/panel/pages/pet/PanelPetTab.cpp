#include "panel/pages/pet/PanelPetTab.h"

#include "core/L.h"

namespace Noruk::Game {

namespace {

constexpr float ChipWidth = 36;

} // namespace

PanelPetTab::PanelPetTab(Engine::Node& page, const PanelContext& context, const PetModel& model)
    : _page(page),
      _model(model),
      _companions(page, context, model),
      _battlePets(page, context, model),
      _modeLayer(AddLayer(page, "Modes")),
      _modes(_modeLayer, context.Buttons) {
    _modes.Add({"ModeCompanion", L::T("동행"), L::T("동행 펫"), ChipWidth, [this] { SetBattleView(false); }});
    _modes.Add({"ModeBattle", L::T("전투"), L::T("전투펫"), ChipWidth, [this] { SetBattleView(true); }});
    SetBattleView(false);
    Invalidate();
}

void PanelPetTab::Follow() {
    if (_page.IsVisible()) {
        Shown().Follow();
    }
}

void PanelPetTab::Invalidate() {
    _modeLayer.SetActive(_model.BattlePets != nullptr);
    _companions.Invalidate();
    _battlePets.Invalidate();
}

void PanelPetTab::SetWidth(float width) {
    _companions.SetWidth(width);
    _battlePets.SetWidth(width);
}

PetView& PanelPetTab::Shown() {
    if (IsBattlePetView()) {
        return _battlePets;
    }
    return _companions;
}

void PanelPetTab::SetBattleView(bool battle) {
    _modes.Select(battle ? 1 : 0);
    _companions.Rect().SetActive(!battle);
    _battlePets.Rect().SetActive(battle);
}

} // namespace Noruk::Game
