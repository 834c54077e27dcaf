#include "support/PanelRig.h"

#include "core/L.h"
#include "ui/NoticeText.h"
#include "ui/PanelUi.h"

#include <gmock/gmock.h>

namespace Noruk::Game {
namespace {

using testing::ElementsAre;
using Testing::PanelRig;
using Tab = WidgetPanel::Tab;

TEST(PanelFrame, ReadsATabByIdNumberOrName) {
    const struct {
        std::string_view text;
        std::optional<Tab> tab;
    } cases[] = {
        {"lottery", Tab::Lottery},
        {"RANK", Tab::Rank},
        {"4", Tab::Stage},
        {"우편", Tab::Mail},
        {"9", {}},
        {"-1", {}},
        {"spec", {}},
        {"", {}},
    };
    for (const auto& [text, tab] : cases) {
        EXPECT_EQ(WidgetPanel::TryParseTab(text), tab) << text;
    }
}

TEST(PanelFrame, IgnoresANumberThatIsNoTab) {
    PanelRig rig;
    rig.Panel.Show(Tab::Pet);
    for (const int number : {-1, PanelTabCount}) {
        rig.Panel.Open(static_cast<Tab>(number));
        EXPECT_EQ(rig.Panel.ActiveTab(), Tab::Pet);
        EXPECT_TRUE(rig.Shows("PagePet"));
    }
}

TEST(PanelFrame, OpensAndClosesOncePerChangeAndComesBackAsItWasLeft) {
    PanelRig rig;
    rig.Panel.OutsideClick();
    EXPECT_TRUE(rig.Panel.RightClick({}));
    rig.Panel.Open(Tab::Mail);
    rig.Click("Settings");
    rig.Click("Close");
    rig.Panel.RightClick({});
    EXPECT_TRUE(rig.Shows("WindowSettings"));
    rig.Panel.OutsideClick();
    EXPECT_THAT(rig.Requests, ElementsAre("open", "close", "open", "close"));
}

TEST(PanelFrame, StaysOpenOnAPhoneAndGivesTheCloseButtonsRoomAway) {
    PanelRig rig;
    rig.Panel.Open(Tab::Box);
    const float before = rig.CenterOf("Settings").X;
    rig.Panel.SetMobile();
    rig.Frame();
    rig.Panel.Close();
    rig.Panel.OutsideClick();
    EXPECT_TRUE(rig.Panel.RightClick({}));

    EXPECT_THAT(rig.Requests, ElementsAre("open"));
    EXPECT_FALSE(rig.Shows("Close"));
    EXPECT_FLOAT_EQ(rig.CenterOf("Settings").X - before, 32);
}

TEST(PanelFrame, HeaderLinksAndOverlaysLeadBackToWhereThePlayerWas) {
    PanelRig rig;
    rig.Panel.Open(Tab::Lottery);
    const struct {
        std::string_view click;
        std::string_view page;
        Tab active;
    } steps[] = {
        {"TabMail", "PageMail", Tab::Mail},
        {"TabChat", "PageChat", Tab::Chat},
        {"Settings", "WindowSettings", Tab::Chat},
        {"Spec", "PageSpec", Tab::Chat},
        {"Spec", "PageChat", Tab::Chat},
        {"Settings", "WindowSettings", Tab::Chat},
        {"TabChat", "PageChat", Tab::Chat},
        {"TabChat", "PageLottery", Tab::Lottery},
        {"TabLottery", "PageLottery", Tab::Lottery},
    };
    for (const auto& [click, page, active] : steps) {
        rig.Click(click);
        SCOPED_TRACE(std::string(click) + " to " + std::string(page));
        EXPECT_TRUE(rig.Shows(page));
        EXPECT_EQ(std::ranges::count_if(rig.Node("Content").Children(), &Engine::Node::IsActive), 1);
        EXPECT_EQ(rig.Panel.ActiveTab(), active);
        EXPECT_EQ(rig.Panel.IsShowingChat(), page == "PageChat");
        EXPECT_EQ(rig.Panel.IsShowingMail(), page == "PageMail");
        EXPECT_EQ(rig.Panel.IsShowingLottery(), page == "PageLottery");
        EXPECT_EQ(rig.Text("Settings"), page == "WindowSettings" ? "완료" : "설정");
        EXPECT_EQ(rig.Text("Spec"), page == "PageSpec" ? "완료" : "스펙");
    }
    rig.Panel.Close();
    EXPECT_FALSE(rig.Panel.IsShowingLottery());
}

TEST(PanelFrame, FollowsTheWindowsLength) {
    PanelRig rig;
    rig.Panel.Open(Tab::Stage);
    const struct {
        int panelWidth;
        float content, tabBar, tabFont;
        bool subtitleOnTop;
    } cases[] = {{360, 336, 348, 16, true}, {200, 180, 188, 10, false}, {1000, 540, 552, 16, true}};
    for (const auto& [panelWidth, content, tabBar, tabFont, subtitleOnTop] : cases) {
        rig.SetLength(panelWidth + 4);
        SCOPED_TRACE(panelWidth);
        EXPECT_FLOAT_EQ(rig.Node("Content").Width(), content);
        EXPECT_FLOAT_EQ(rig.Node("TabBar").Width(), tabBar);
        EXPECT_FLOAT_EQ(rig.Label("TabWeapon").ShownFontSize(), tabFont);
        EXPECT_EQ(rig.CenterOf("Subtitle").Y > rig.CenterOf("Wallet").Y, subtitleOnTop);
    }
}

TEST(PanelFrame, MakesRoomForLongerTranslations) {
    L::Load("ko,en,ja\n상자,Box,\n무기,Weapon,\n강화,Upgrade,\n펫,Pet,\n스테이지,Stage,\n복권,Lotto,\n"
            "랭킹,Leaderboard,\n채팅,Chat,\n우편,Mail,\n스펙,Stats,\n설정,Settings,\n완료,Done,\n");
    L::Use("en");
    PanelRig rig({.Length = 360});
    rig.Panel.Open(Tab::Stage);
    for (const Tab tab : BarTabs) {
        EXPECT_EQ(rig.Text("Tab" + TabId(tab)), TabName(tab));
        EXPECT_EQ(rig.Label("Tab" + TabId(tab)).ShownFontSize(), rig.Label("TabBox").ShownFontSize());
    }
    EXPECT_NEAR(rig.Node("TabWeapon").Width() + 2, 2 * (rig.Node("TabBox").Width() + 2), 0.01);
    EXPECT_EQ(rig.Text("TabRank"), "Leaderboard");
    EXPECT_LE(rig.Node("TabRank").Width(), 62);

    rig.SetLength(240);
    EXPECT_EQ(rig.Text("TabRank"), "Leaderboard");
    EXPECT_GE(rig.Node("TabRank").Bounds().X, 0) << "the leftmost link must stay within reach";
}

TEST(PanelFrame, CountsBoxesOnTheTabOnlyWhenThereIsRoom) {
    PanelRig rig;
    rig.Panel.Open(Tab::Stage);
    const struct {
        int length, boxes;
        std::string_view label;
    } cases[] = {{484, 0, "상자"}, {484, 99, "상자 99"}, {484, 100, "상자 99+"}, {483, 100, "상자"}};
    for (const auto& [length, boxes, label] : cases) {
        rig.Session.Save().weaponBoxes = boxes;
        rig.SetLength(length);
        EXPECT_EQ(rig.Text("TabBox"), label);
    }
}

TEST(PanelFrame, HeaderShowsProgressAndGold) {
    WidgetSaveData save;
    save.level = 1;
    save.bestStage = 40;
    PanelRig rig({.Length = 600, .Save = save});
    rig.Panel.Open(Tab::Stage);
    const int recommended = rig.Session.Adventure().RecommendedStage();
    rig.Session.SelectStage(recommended);
    rig.Frame();
    EXPECT_EQ(rig.Text("Subtitle"), "Lv.3  ST." + std::to_string(recommended)) << "three jobs at level 1";
    EXPECT_EQ(rig.Text("Wallet"), "0 골드");

    rig.Session.SelectStage(41);
    rig.Session.AddPressGold(12'345);
    rig.Frame();
    EXPECT_EQ(rig.Text("Subtitle"), "ST.41  추천 ST." + std::to_string(recommended));
    EXPECT_EQ(rig.Text("Wallet"), "1.2만 골드");
}

TEST(PanelFrame, FeedbackIsPlainTextForThreeSecondsOrUntilTheTabChanges) {
    PanelRig rig;
    rig.Panel.Open(Tab::Stage);
    rig.Panel.ShowFeedback("<size=200>x\ny");
    rig.Frame(2.9);
    EXPECT_EQ(rig.Text("Footer"), "<size=200>x y");
    EXPECT_EQ(rig.Label("Footer").GetColor(), PanelUi::Success);
    rig.Frame(0.2);
    EXPECT_EQ(rig.Text("Footer"), "");

    rig.Panel.ShowFeedback("again");
    rig.Click("TabLottery");
    EXPECT_EQ(rig.Text("Footer"), "");
}

TEST(PanelFrame, FeedbackWithAWideNameOrNumberKeepsWhatMustBeReadWhole) {
    const std::string_view names[] = {"WWWWWWWWWWWWWWW", "mmmmmmmmmmmmmmm", "가나다라마바사아자차카타파하가"};
    for (const std::string_view language : L::Supported) {
        for (const int length : {240, 360, 960}) {
            PanelRig rig({.Length = length, .Language = language});
            rig.Panel.Open(Tab::Stage);
            std::vector<std::string> texts{NoticeText::UpdateStaged("2026.12.30-beta.1234")};
            for (const std::string_view name : names) {
                texts.push_back(NoticeText::Takeover(std::string(name), 10));
            }
            for (const std::string& text : texts) {
                rig.Panel.ShowFeedback(text);
                rig.Frame();
                EXPECT_TRUE(Testing::ShowsFitted(rig.Label("Footer"), text)) << language << " at " << length;
            }
        }
    }
}

TEST(PanelFrame, LetsWhatWasToldStandOverTheChangeFoundAfterStillFrames) {
    PanelRig rig({.Save = {.petId = "Dog", .petCopies = {{"Dog", 2}, {"Bird", 5}}}});
    rig.StartOn(Tab::Pet);
    // Told late in a frame, such as a claim answered while the online pages follow; the next frame is still.
    rig.Session.ChangePet(2);
    rig.Panel.ShowFeedback("우편 보상  새");
    rig.Panel.Tick(rig.Session.Save().weaponBoxes, false);
    rig.Frame();
    EXPECT_EQ(rig.Text("Footer"), "우편 보상  새");
}

TEST(PanelFrame, TellsWhatCameOfACommand) {
    PanelRig rig;
    rig.Panel.Open(Tab::Stage);
    const auto footer = [&] { return rig.Text("Footer"); };
    const Core::WeaponInfo& weapon = rig.Session.Weapon();
    rig.Panel.ShowEnhanceResult({.Weapon = &weapon, .Success = true, .Before = 2, .After = 3});
    EXPECT_EQ(footer(), "강화 성공! " + weapon.Name + " +3");
    rig.Panel.ShowEnhanceResult({.Weapon = &weapon, .Before = 2, .After = 2});
    EXPECT_EQ(footer(), "강화 실패  " + weapon.Name + " +2 유지");
    rig.Panel.ShowFusionResult({.Weapon = &weapon, .Copies = 1});
    EXPECT_EQ(footer(), "합성 성공! 새 무기 " + weapon.Name);
    rig.Panel.ShowFusionResult({.Weapon = &weapon, .Copies = 4});
    EXPECT_EQ(footer(), "합성 성공  " + weapon.Name + " ×4");

    const Core::BattlePetInfo wolf{.Name = "늑대"};
    rig.Panel.ShowHatchResult({.Pet = &wolf, .Level = 1}, true);
    EXPECT_EQ(footer(), "부화! 새 전투펫 늑대  출전");
    rig.Panel.ShowHatchResult({.Pet = &wolf, .Level = 2}, true);
    EXPECT_EQ(footer(), "부화  늑대 Lv.2");

    const Core::PetInfo cat{.Id = "Cat"};
    const std::string_view byCopies[] = {"새 펫! 고양이 (희귀)", "고양이 Lv.2", "고양이 Lv.3  최대",
                                         "고양이 Lv.3  이미 최대"};
    for (int copies = 1; copies <= 4; ++copies) {
        rig.Panel.ShowPetResult(
            {.Pet = &cat, .Copies = copies, .Level = std::min(copies, 3), .MaxLevel = 3, .GradeName = "희귀"});
        EXPECT_EQ(footer(), byCopies[copies - 1]);
    }
}

} // namespace
} // namespace Noruk::Game
