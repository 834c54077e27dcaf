#include "support/PanelRig.h"

#include "core/L.h"

#include <gmock/gmock.h>

namespace Noruk::Game {
namespace {

using Engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

struct SettingsCard : testing::Test, Testing::PanelRig {
    SettingsCard() {
        Panel.Open(PanelTab::Stage);
        Click("Settings");
        Requests.clear();
    }

    Vec2 OnTrack(float share) const {
        const Engine::Rect track = Node("Track").ScreenBounds();
        return {track.X + track.Width * share, track.Center().Y};
    }

    static std::string Setting(WindowSetting setting) { return "setting " + std::to_string(static_cast<int>(setting)); }
};

TEST_F(SettingsCard, EachButtonAsksForItsOwnChange) {
    Panel.SetWindow(1.25F, 360, false);
    const std::pair<std::string_view, std::string> cases[] = {
        {"Size/Down", Setting(WindowSetting::ScaleDown)},
        {"Size/Up", Setting(WindowSetting::ScaleUp)},
        {"Length/Down", Setting(WindowSetting::LengthDown)},
        {"Length/Up", Setting(WindowSetting::LengthUp)},
        {"Snap", Setting(WindowSetting::Snap)},
        {"Topmost", Setting(WindowSetting::Topmost)},
        {"Langja", "language ja"},
        {"AutoBoss", "command 7"},
    };
    for (const auto& [button, request] : cases) {
        Click(button);
        EXPECT_THAT(TakeRequests(), ElementsAre(request));
    }
    Panel.SetAutoBoss(false);
    EXPECT_THAT(Testing::VisibleTexts(Root), testing::IsSupersetOf({"125%", "360", "항상 위 끔", "자동 도전 끔"}));
}

TEST(SettingsRow, ALongNameShrinksShortOfTheControls) {
    L::Load("ko,en,ja\n언어,Language,\n");
    Testing::PanelRig rig({.Language = "en"});
    rig.Panel.Open(PanelTab::Stage);
    rig.Click("Settings");
    EXPECT_EQ(rig.Text("Language/Name"), "Language");
    EXPECT_LE(rig.Node("Language/Name").ScreenBounds().Right() + 3, rig.Node("Langko").ScreenBounds().X);
}

TEST_F(SettingsCard, SteppersStopAtTheWindowsLimits) {
    Panel.SetWindow(0.6F, 960, true);
    Click("Size/Down");
    Click("Length/Up");
    Panel.SetWindow(3, 240, true);
    Click("Size/Up");
    Click("Length/Down");
    EXPECT_THAT(Requests, IsEmpty());
}

TEST_F(SettingsCard, ADragReportsEveryValueIgnoresEchoesAndCommitsOnce) {
    Panel.PointerDown(OnTrack(0.4375F));
    Panel.SetTransparency(5);
    EXPECT_EQ(Text("ValueBadge/Value"), "35%");
    Panel.PointerMove(OnTrack(0.4376F), true);
    Panel.PointerMove(OnTrack(9), false);
    Panel.PointerUp(OnTrack(-9), false);
    EXPECT_THAT(TakeRequests(), ElementsAre("transparency 35", "transparency 80", "transparency 0", "commit"));

    ClickAt(OnTrack(0));
    EXPECT_THAT(Requests, IsEmpty());
}

TEST_F(SettingsCard, ClosingInTheMiddleOfADragCommitsIt) {
    const Vec2 end = OnTrack(1);
    Panel.PointerDown(OnTrack(0.5F));
    Panel.Close();
    Panel.PointerMove(end, true);
    EXPECT_THAT(Requests, ElementsAre("transparency 40", "commit", "close"));
}

TEST_F(SettingsCard, TheWheelWorksOnlyOverTheSlider) {
    Panel.SetTransparency(77);
    Hover("Snap");
    Wheel(1);
    Hover("Track");
    Wheel(2);
    Wheel(2);
    Wheel(2);
    EXPECT_THAT(Requests, ElementsAre("transparency 79", "commit", "transparency 80", "commit"));
}

TEST_F(SettingsCard, TheResetButtonWinsWhereItOverlapsTheSlider) {
    Panel.SetTransparency(30);
    const Vec2 bottomEdge{CenterOf("Reset").X, Node("Reset").ScreenBounds().Y + 0.5F};
    ASSERT_TRUE(Node("Slider").Contains(bottomEdge));
    ClickAt(bottomEdge);
    ClickAt(bottomEdge);
    EXPECT_THAT(Requests, ElementsAre("transparency 0", "commit"));
}

TEST_F(SettingsCard, QuittingNeedsAConfirmationThatDoesNotOutliveTheCard) {
    Click("Quit");
    Click("Cancel");
    Click("Quit");
    Click("Settings");
    Click("Settings");
    EXPECT_FALSE(Shows("Confirm"));
    EXPECT_THAT(Requests, IsEmpty());

    Click("Quit");
    Panel.SetUpdate("2.0");
    EXPECT_FALSE(Shows("Update"));
    Click("Confirm");
    EXPECT_THAT(Requests, ElementsAre(Setting(WindowSetting::Quit)));
}

TEST_F(SettingsCard, AStagedUpdateOffersItselfBesideQuit) {
    Panel.SetUpdate("<size=90>2");
    EXPECT_LT(Node("Update").ScreenBounds().Right(), Node("Quit").ScreenBounds().X);
    EXPECT_EQ(TooltipOf("Update"), "새 버전 <size=90>2 적용 후 재시작");
    Click("Update");
    EXPECT_THAT(Requests, ElementsAre(Setting(WindowSetting::ApplyUpdate)));
    Panel.SetUpdate(std::nullopt);
    EXPECT_FALSE(Shows("Update"));
}

TEST_F(SettingsCard, APhoneKeepsThreeRowsFromTheTop) {
    const Vec2 whereTheSliderWas{Node("Boss/Name").ScreenBounds().Right() - 1, OnTrack(0).Y};
    Panel.SetMobile();
    Frame();
    EXPECT_THAT(Testing::VisibleTexts(Node("WindowSettings")),
                testing::UnorderedElementsAre("언어", "한국어", "English", "日本語", "보스", "자동 도전 켬", "종료",
                                              "게임 끝내기"));
    EXPECT_EQ(Node("Language").Bounds().Top(), Node("WindowSettings").Height());
    EXPECT_FALSE(Panel.PointerDown(whereTheSliderWas));
}

} // namespace
} // namespace Noruk::Game
