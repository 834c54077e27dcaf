#include "panel/kit/ChipRow.h"
#include "panel/kit/Pager.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

namespace Noruk::Game {
namespace {

struct PanelKit : testing::Test {
    Testing::TestCanvas Canvas{300, 224};
    Engine::Node& Page = Canvas.Root();
    ButtonRegistry Buttons;

    UiButton& Button(std::string_view name) { return *Buttons.At(Page.Find(name)->ScreenBounds().Center()); }
    std::string Caption() const { return Page.Find<Engine::Label>("Page")->Text(); }
};

TEST_F(PanelKit, APagerStopsAtBothEndsAndReportsOnlyRealTurns) {
    int turns = 0;
    Pager pager(Page, Buttons, Pager::Look::List, 5, [&] { ++turns; });
    pager.SetCount(11);
    EXPECT_FALSE(Button("Previous").Interactable());
    Button("Next").Click();
    pager.Turn(7);
    pager.Turn(1);

    EXPECT_EQ(turns, 2);
    EXPECT_EQ(Caption(), "3 / 3");
    EXPECT_EQ(pager.First(), 10);
    EXPECT_EQ(pager.ItemsShown(), 1);
    EXPECT_FALSE(Button("Next").Interactable());
    EXPECT_TRUE(Button("Previous").Interactable());
}

TEST_F(PanelKit, APagerKeepsItsPlaceThroughNewSizesAndCounts) {
    Pager pager(Page, Buttons, Pager::Look::Grid, 6, [] {});
    EXPECT_EQ(Caption(), "0개");
    pager.SetCount(20);
    pager.ShowItem(13);
    pager.SetPageSize(12);
    EXPECT_EQ(Caption(), "2/2  20개");
    pager.SetCount(12);
    EXPECT_EQ(Caption(), "1/1  12개");
}

TEST_F(PanelKit, SpreadChipsShareTheRowAmongThoseShown) {
    ChipRow chips(Page, Buttons);
    for (const char* name : {"A", "Hidden but very long", "Legendary"}) {
        chips.Add({.Name = name, .Label = name});
    }
    chips[1].Rect().SetActive(false);
    chips.Spread(28, 22, 2, 100);
    EXPECT_EQ(chips[0].Rect().Bounds(), (Engine::Rect{0, 174, 99, 22}));
    EXPECT_EQ(chips[2].Rect().Bounds(), (Engine::Rect{101, 174, 99, 22}));

    const float widest = chips[2].PreferredLabelWidth();
    EXPECT_EQ(chips.FittingFontSize(12, widest + 1), 12);
    EXPECT_EQ(chips.FittingFontSize(12, widest * 0.8F), 9);
}

} // namespace
} // namespace Noruk::Game
