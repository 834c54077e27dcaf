#include "support/PanelRig.h"

#include "base/Format.h"
#include "support/LateGame.h"

#include <gtest/gtest.h>

namespace Noruk::Game {
namespace {

using Testing::LateGame;
using Testing::PanelRig;

/// Leaves a picture of every view under pictures/panel in the build folder, like the tour of the other pages.
TEST(LoadoutTour, EveryViewRestsWhileNothingChanges) {
    constexpr std::string_view Clicks[] = {"TabWeapon",  "Filter", "Fusion",     "Enhance",
                                           "TabUpgrade", "TabPet", "ModeBattle", "Spec"};
    for (const auto& [age, save] : {std::pair{"early", WidgetSaveData{.totalStacks = 250}}, {"late", LateGame()}}) {
        for (const int length : {240, 360, 600}) {
            PanelRig rig({.Length = length, .Save = save, .Tables = Testing::ShippedTable});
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
