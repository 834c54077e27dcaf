#include "support/PanelRig.h"

#include "base/Format.h"

#include <gtest/gtest.h>

namespace Noruk::Game {
namespace {

using Testing::PanelRig;

/// Plays what has just been started to its end, and leaves a picture of each of the given sixtieths of a second under
/// pictures/panel/film in the build folder. None of them may cut a text, and the panel must come to rest afterwards.
void Film(PanelRig& rig, const std::string& name, std::initializer_list<int> stills) {
    for (int frame = 0; rig.Panel.IsOpeningBoxes() || rig.Panel.IsEnhancingWeapon(); ++frame) {
        ASSERT_LT(frame, 600) << name;
        if (std::ranges::count(stills, frame) > 0) {
            rig.Screenshot(Base::Format("film/{0}-{1}", name, 1000 + frame));
            for (const std::string& text : Testing::VisibleTexts(rig.Node("Content"))) {
                EXPECT_EQ(text.find("…"), std::string::npos) << name << ": " << text;
            }
        }
        rig.Frame(1.0 / 60);
    }
    rig.Screenshot(Base::Format("film/{0}-after", name));
    rig.Redraws();
    rig.Frame(1);
    EXPECT_FALSE(rig.Redraws()) << name;
}

TEST(RevealFilm, EveryCardCanBeReadAtEveryLength) {
    for (const int length : {240, 360, 600}) {
        Testing::PanelSetup setup{.Length = length, .Tables = Testing::ShippedTable};
        setup.Save.weaponBoxes = 42;
        PanelRig rig(setup);
        const auto named = [length](std::string_view name) { return Base::Format("{0}-{1}", name, length); };
        const std::span<const Core::WeaponInfo> weapons = rig.Session.Weapons().All();
        const Core::WeaponInfo& legend = *std::ranges::max_element(
            weapons, {}, [](const Core::WeaponInfo& weapon) { return std::pair(weapon.Grade, weapon.Name.size()); });

        std::vector<BoxResult> results{{&legend, 1}};
        rig.Panel.PlayBoxResults(results, rig.Time);
        Film(rig, named("box"), {0, 10, 16, 20, 22, 27, 32, 38, 44, 70});

        for (const Core::WeaponInfo& weapon : weapons) {
            results.push_back({&weapon, static_cast<int>(results.size()) % 3 + 1});
        }
        rig.Panel.PlayBoxResults(results, rig.Time);
        Film(rig, named("batch"), {5, 14, 19, 22, 50, 110, 200});

        rig.Click("Back");
        Core::EnhanceResult result{.Weapon = &legend, .Success = false, .Before = 3, .After = 3, .Chance = 0.5};
        rig.Panel.PlayEnhance(result, rig.Time, nullptr);
        Film(rig, named("failure"), {0, 66, 120, 170, 182, 200, 260, 306});

        result.Success = true;
        result.After = 4;
        rig.Panel.PlayEnhance(result, rig.Time, nullptr);
        Film(rig, named("success"), {179, 186, 196, 215});

        result.Maxed = true;
        rig.Panel.PlayEnhance(result, rig.Time, nullptr);
        Film(rig, named("top"), {181, 192, 204, 214, 224, 240, 262, 320});
    }
}

} // namespace
} // namespace Noruk::Game
