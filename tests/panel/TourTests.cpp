#include "support/PanelRig.h"
#include "support/PanelSamples.h"

#include "base/Format.h"

#include <gtest/gtest.h>

namespace Noruk::Game {
namespace {

using Testing::PanelRig;

struct Stop {
    std::string_view Name;
    std::string_view Click; ///< What leads here from the stop before.
};

constexpr Stop Stops[] = {
    {"box", "TabBox"},         {"stage", "TabStage"},      {"raid", "ModeRaid"}, {"rank", "TabRank"},
    {"raid-rank", "ModeRaid"}, {"account", "ModeAccount"}, {"chat", "TabChat"},  {"mail", "TabMail"},
    {"lottery", "TabLottery"}, {"settings", "Settings"},
};

/// Leaves a picture of every stop under pictures/panel in the build folder, for whoever changes a page to look at.
TEST(PanelTour, EveryPageComesToRestAtEveryLength) {
    for (const int length : {240, 360, 600}) {
        PanelRig rig({.Length = length, .Tables = Testing::ShippedTable});
        const Testing::PanelSamples samples;
        samples.Push(rig.Panel);
        rig.Panel.Open(PanelTab::Box);
        for (const auto& [name, click] : Stops) {
            rig.Click(click);
            rig.Screenshot(Base::Format("{0}-{1}", name, length));
            rig.Hover(click);
            rig.Frame(1);
            EXPECT_TRUE(rig.Redraws()) << name;

            rig.Hover(click);
            samples.Push(rig.Panel);
            EXPECT_FALSE(rig.Redraws()) << name << " at " << length;
        }
    }
}

} // namespace
} // namespace Noruk::Game
