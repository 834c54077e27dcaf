#include "support/PanelRig.h"

#include "base/Format.h"

#include <gtest/gtest.h>

namespace Noruk::Game {
namespace {

using Testing::PanelRig;

/// Most things of the shipped game owned, in every state that they can be in.
WidgetSaveData LateGame() {
    const PanelRig fresh({.Tables = PanelRig::ShippedTables()});
    const GameSession& game = fresh.Session;
    WidgetSaveData save{.totalStacks = 987'654'321,
                        .idleLevel = 99,
                        .dropLevel = 8,
                        .attackLevel = 85,
                        .moveLevel = 2,
                        .critLevel = 12,
                        .weaponBoxes = 120,
                        .kills = 1'234'567,
                        .stage = 120,
                        .bestStage = 124,
                        .petTickets = 12};
    int n = 0;
    for (const Core::WeaponInfo& weapon : game.Weapons().All()) {
        save.weaponCopies.push_back({weapon.Id, ++n * n % 11 * 3});
        save.weaponMastery.push_back({weapon.Id, n * 5000LL});
        save.weaponEnhance.push_back({weapon.Id, Core::WeaponEnhance::IsEnhanceable(weapon) ? n % 5 + 1 : 0});
        save.weaponId = weapon.Id;
        save.job = weapon.HeroId;
    }
    for (const Core::JobInfo& job : game.Jobs()) {
        save.jobs.push_back({job.Id, ++n * 3, 0});
    }
    for (const PetDef& pet : game.Pets()) {
        save.petCopies.push_back({pet.Id, ++n % 4 * 4});
    }
    for (const Core::BattlePetInfo& pet : game.BattlePets().All()) {
        save.battlePets.push_back({pet.Id, (pet.Order + 2) % 4 * 6});
        save.eggs.push_back({pet.Id, pet.Order % 3});
    }
    save.battlePetId = save.battlePets.front().id;
    save.incubatingEgg = save.eggs.at(1).id;
    save.incubationPresses = game.BattlePets().HatchPresses() * 2 / 3;
    return save;
}

/// Leaves a picture of every view under pictures/panel in the build folder, like the tour of the other pages.
TEST(LoadoutTour, EveryViewRestsWhileNothingChanges) {
    constexpr std::string_view Clicks[] = {"TabWeapon",  "Filter", "Fusion",     "Enhance",
                                           "TabUpgrade", "TabPet", "ModeBattle", "Spec"};
    for (const auto& [age, save] : {std::pair{"early", WidgetSaveData{.totalStacks = 250}}, {"late", LateGame()}}) {
        for (const int length : {240, 360, 600}) {
            PanelRig rig({.Length = length, .Save = save, .Tables = PanelRig::ShippedTables()});
            rig.Panel.Open(PanelTab::Box);
            for (const std::string_view click : Clicks) {
                rig.Click(click);
                rig.Panel.PointerMove({}, false);
                rig.Frame();
                rig.Screenshot(Base::Format("loadout-{0}-{1}-{2}", age, length, click));
                EXPECT_TRUE(rig.Redraws()) << click;

                rig.Frame(0); // No time passes, or the chosen pet would move.
                EXPECT_FALSE(rig.Redraws()) << click << " at " << length;
            }
        }
    }
}

} // namespace
} // namespace Noruk::Game
