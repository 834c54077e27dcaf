#include "support/PanelRig.h"

#include "services/MailSnapshot.h"

#include <gmock/gmock.h>

namespace Noruk::Game {
namespace {

using Engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::PanelRig;
using Tab = WidgetPanel::Tab;

TEST(PanelPointer, ClicksOnlyWhenThePressStaysOnItsButton) {
    const struct {
        std::string_view what;
        float scale;
        Vec2 detour, release;
        bool inside, clicks;
    } cases[] = {
        {"steady", 1, {}, {}, true, true},
        {"within the drift", 1, {8, 0}, {}, true, true},
        {"too far and back", 1, {7, 7}, {}, true, false},
        {"the drift grows with the scale", 2, {15, 0}, {}, true, true},
        {"released outside the widget", 1, {}, {}, false, false},
        {"released on another button", 1, {}, {0, -28}, true, false},
    };
    for (const auto& [what, scale, detour, release, inside, clicks] : cases) {
        PanelRig rig({.Scale = scale});
        rig.Panel.Open(Tab::Box);
        rig.Click("Settings");
        rig.Requests.clear();
        const Vec2 start = rig.CenterOf("Langen");
        EXPECT_TRUE(rig.Panel.PointerDown(start));
        rig.Panel.PointerMove(start + detour, true);
        rig.Panel.PointerMove(start, true);
        rig.Panel.PointerUp(start + release, inside);
        EXPECT_EQ(rig.Requests.size(), clicks ? 1 : 0) << what;
    }
}

TEST(PanelPointer, ATabSwitchOrARelayoutDropsThePress) {
    PanelRig rig;
    rig.Panel.Open(Tab::Chat);
    rig.Requests.clear();
    rig.Panel.PointerDown(rig.CenterOf("ChatSend"));
    rig.Panel.Show(Tab::Chat);
    rig.Panel.PointerUp(rig.CenterOf("ChatSend"), true);

    rig.Panel.PointerDown(rig.CenterOf("ChatSend"));
    rig.SetLength(362);
    rig.Panel.PointerUp(rig.CenterOf("ChatSend"), true);
    EXPECT_THAT(rig.Requests, IsEmpty());
}

TEST(PanelPointer, LeavesEmptyAreasToTheWindowAndTheStripToTheStage) {
    PanelRig rig;
    int asked = 0;
    const Vec2 onStrip{100, 60};
    EXPECT_FALSE(rig.Panel.PointerDown(onStrip));
    rig.Panel.StagePointerDown = [&](Vec2) { return ++asked > 0; };

    rig.Panel.Open(Tab::Stage);
    const Vec2 onTab = rig.CenterOf("TabLottery");
    EXPECT_FALSE(rig.Panel.PointerDown(rig.CenterOf("Footer")));
    EXPECT_TRUE(rig.Panel.PointerDown(rig.CenterOf("Move"))) << "a disabled button swallows the press";
    rig.Panel.PointerUp(rig.CenterOf("Move"), true);
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(rig.Panel.PointerDown(onStrip));

    rig.Panel.Close();
    rig.ClickAt(onTab);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(rig.Panel.ActiveTab(), Tab::Stage);
    EXPECT_THAT(rig.Requests, ElementsAre("open", "close"));
}

TEST(PanelPointer, TheTooltipWaitsThenOpensTowardTheMiddleAndInsideThePanel) {
    PanelRig rig({.Length = 240});
    rig.Panel.Open(Tab::Stage);
    rig.Hover("Close");
    rig.Frame(0.4);
    EXPECT_FALSE(rig.Shows("Tooltip"));
    rig.Frame(0.05);
    EXPECT_EQ(rig.Text("Tooltip/Text"), "닫기");
    EXPECT_FLOAT_EQ(rig.Node("Tooltip").Bounds().Top(), rig.Root.Height() - 78);
    EXPECT_FLOAT_EQ(rig.Node("Tooltip").Bounds().Right(), rig.Root.Width() - 12);

    rig.Hover("Recommended");
    EXPECT_FALSE(rig.Shows("Tooltip"));
    rig.Frame(0.5);
    const Engine::Rect box = rig.Node("Tooltip").ScreenBounds();
    EXPECT_FLOAT_EQ(box.Y, rig.Node("Recommended").ScreenBounds().Top() + 6);
    EXPECT_FLOAT_EQ(box.Width, rig.Root.Width() - 24);
    EXPECT_THAT(rig.Text("Tooltip/Text"), testing::EndsWith("ST.1"));
}

TEST(PanelPointer, AClickHidesTheTooltipUntilThePointerLeavesItsButton) {
    const struct {
        Tab tab;
        std::vector<std::string_view> way;
        std::string_view button;
    } cases[] = {
        {Tab::Rank, {}, "ModeAccount"},
        {Tab::Rank, {}, "ModeRaid"},
        {Tab::Box, {"Settings"}, "AutoBoss"},
        {Tab::Box, {"Settings"}, "Langen"},
    };
    for (const auto& [tab, way, button] : cases) {
        PanelRig rig({.Length = 240});
        rig.Panel.Open(tab);
        for (const std::string_view step : way) {
            rig.Click(step);
        }
        ASSERT_FALSE(rig.TooltipOf(button).empty()) << button;
        rig.Click(button);
        rig.Frame(3);
        EXPECT_FALSE(rig.Shows("Tooltip")) << button << " keeps what its click opened in sight";

        rig.Hover("TabBox");
        rig.Hover(button);
        rig.Frame(0.5);
        EXPECT_TRUE(rig.Shows("Tooltip")) << button << " explains itself again once the pointer comes back";
    }
}

TEST(PanelPointer, ALongTooltipShrinksRatherThanLoseItsEnd) {
    PanelRig rig({.Length = 240});
    rig.Panel.Open(Tab::Stage);
    rig.Panel.SetStage(3, 5, 4, "1\n2\n3\n4\nthe end");
    EXPECT_THAT(rig.TooltipOf("Recommended"), testing::EndsWith("the end"));
}

TEST(PanelPointer, APressOnTheTooltipDoesNotReachWhatIsUnderIt) {
    PanelRig rig;
    rig.Panel.Open(Tab::Box);
    rig.Click("Settings");
    rig.Hover("AutoBoss");
    rig.Frame(0.5);
    rig.Requests.clear();
    const Vec2 covered = rig.CenterOf("Langen");
    ASSERT_TRUE(rig.Node("Tooltip").Contains(covered));
    EXPECT_TRUE(rig.Panel.PointerDown(covered));
    rig.Panel.PointerUp(covered, true);
    EXPECT_THAT(rig.Requests, IsEmpty());
    EXPECT_FALSE(rig.Shows("Tooltip"));
}

TEST(PanelPointer, TheFooterShowsTheHoveredHintOnceFeedbackIsOver) {
    PanelRig rig;
    rig.Panel.Open(Tab::Box);
    rig.Panel.SetMail(std::make_shared<MailSnapshot>(MailSnapshot{.Mails = {{"a", "", "", 0, {}}}}), 0);
    rig.Panel.ShowFeedback("done");
    rig.Hover("TabMail");
    EXPECT_EQ(rig.Text("Footer"), "done");
    rig.Frame(3);
    EXPECT_EQ(rig.Text("Footer"), "새 우편 1통");
    rig.Panel.PointerMove(rig.CenterOf("TabMail"), false);
    rig.Frame();
    EXPECT_EQ(rig.Text("Footer"), "");
}

} // namespace
} // namespace Noruk::Game
