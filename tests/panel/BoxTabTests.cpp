#include "support/PanelRig.h"

#include "base/Format.h"
#include "ui/PanelUi.h"

#include <gmock/gmock.h>

namespace Noruk::Game {
namespace {

using Core::WeaponGrade;
using testing::ElementsAre;

Core::WeaponInfo Weapon(std::string name, WeaponGrade grade) {
    Core::WeaponInfo weapon;
    weapon.Id = "iron_sword";
    weapon.Name = std::move(name);
    weapon.Grade = grade;
    return weapon;
}

struct BoxTab : testing::Test, Testing::PanelRig {
    /// Copies of the stick, counted from 1, so that each result can be told from the others.
    std::vector<BoxResult> Sticks(int count) const {
        std::vector<BoxResult> results;
        for (int copies = 1; copies <= count; ++copies) {
            results.push_back({&Stick, copies});
        }
        return results;
    }

    void Play(const std::vector<BoxResult>& results) { Panel.PlayBoxResults(results, Time); }

    /// Lets the intro end, and so many weapons arrive.
    void Stream(int weapons) {
        for (int i = 0; i < weapons; ++i) {
            Frame(0.35);
        }
    }

    int CountShown(std::string_view name, int most) const {
        int shown = 0;
        for (int i = 0; i < most; ++i) {
            shown += Shows(Base::Format("{0}{1}", name, i)) ? 1 : 0;
        }
        return shown;
    }

    Engine::Color ColorOf(std::string_view path) const { return dynamic_cast<Engine::Visual&>(Node(path)).GetColor(); }

    const Core::WeaponInfo Stick = Weapon("막대", WeaponGrade::Common);
    const Core::WeaponInfo Legend = Weapon("명검", WeaponGrade::Legendary);
};

TEST_F(BoxTab, OffersOnlyWhatTheStockAllows) {
    const struct {
        int boxes;
        std::string_view count, hint, label, tooltip;
        std::vector<std::string> requests;
    } cases[] = {
        {0, "0 개", "보유 상자 없음", "모두 열기", "상자 2개 이상 필요", {}},
        {1, "1 개", "개봉 가능", "모두 열기", "상자 2개 이상 필요", {"command 2"}},
        {99, "99 개", "개봉 가능", "모두 열기 99", "상자 99개 모두 개봉", {"command 2", "command 3"}},
        {100, "100 개", "개봉 가능", "모두 열기", "상자 100개 모두 개봉", {"command 2", "command 3"}},
        {12'345, "12,345 개", "개봉 가능", "모두 열기", "상자 10,000개 모두 개봉", {"command 2", "command 3"}},
    };
    for (const auto& [boxes, count, hint, label, tooltip, requests] : cases) {
        Testing::PanelSetup setup;
        setup.Save.weaponBoxes = boxes;
        PanelRig rig(setup);
        rig.Panel.Open(PanelTab::Box);
        rig.Requests.clear();
        EXPECT_EQ(rig.Text("Stock/Count"), count);
        EXPECT_EQ(rig.Text("StockHint"), hint);
        EXPECT_EQ(rig.Text("OpenAll"), label);
        EXPECT_EQ(rig.TooltipOf("OpenAll"), tooltip);
        rig.Click("OpenOne");
        rig.Click("OpenAll");
        EXPECT_EQ(rig.Requests, requests) << boxes;
    }
}

TEST_F(BoxTab, NoResultsOpenNothing) {
    Play({});
    EXPECT_FALSE(Panel.IsOpen());
    EXPECT_FALSE(Panel.IsOpeningBoxes());
}

TEST_F(BoxTab, ARarerWeaponGetsALongerAndLouderCard) {
    const struct {
        BoxResult result;
        double opensAt, closesAt;
        int sparks;
        Engine::Color color;
        std::vector<std::string> texts;
    } cases[] = {
        {{&Stick, 3}, 0.28, 1.44, 8, PanelUi::Muted, {"일반  /  획득", "막대", "보관 ×3"}},
        {{&Legend, 1}, 0.355, 1.665, 20, UiFactory::Gold, {"전설  /  획득", "명검", "새 무기!"}},
    };
    for (const auto& [result, opensAt, closesAt, sparks, color, texts] : cases) {
        Panel.Show(PanelTab::Mail);
        Play({result});
        const double start = Time;
        const auto goTo = [&](double age) { Frame(start + age - Time); };

        goTo(opensAt - 0.005);
        EXPECT_THAT(Testing::VisibleTexts(Node("RewardCard")), ElementsAre("개봉 중"));
        EXPECT_FALSE(Shows("Burst"));
        goTo(opensAt + 0.005);
        EXPECT_TRUE(Shows("Burst"));
        goTo(opensAt + 0.2);
        EXPECT_EQ(CountShown("Spark", 20), sparks);

        goTo(closesAt - 0.005);
        EXPECT_EQ(Testing::VisibleTexts(Node("RewardCard")), texts);
        EXPECT_EQ(ColorOf("GradeRail"), color);
        EXPECT_TRUE(Panel.IsOpeningBoxes());
        goTo(closesAt + 0.005);
        EXPECT_FALSE(Panel.IsOpeningBoxes());
        EXPECT_EQ(Text("Row0/Name"), "1. " + result.Weapon->Name);
    }
}

TEST_F(BoxTab, TheStreamSpeedsUpAndLingersOnARareWeapon) {
    std::vector<BoxResult> results = Sticks(8);
    results[6] = {&Legend, 1};
    Play(results);
    int revealed = 0;
    for (const double pause : {0.34, 0.085, 0.079, 0.073, 0.067, 0.061, 0.055, 0.055 + 0.036}) {
        Frame(pause - 0.001);
        EXPECT_EQ(CountShown("Reward", 27), revealed);
        Frame(0.002);
        EXPECT_EQ(Text("RewardStream/Count"), Base::Format("획득!  {0} / 8", ++revealed));
        EXPECT_EQ(Shows(Base::Format("Reward{0}/New", revealed - 1)), revealed == 1 || revealed == 7);
    }
    EXPECT_EQ(Text("RewardStream/Detail"), "막대  보관 ×8");
    EXPECT_EQ(Node("Progress").Width(), Node("RewardStream").Width() - 8);
    Frame(0.419);
    EXPECT_TRUE(Panel.IsOpeningBoxes());
    Frame(0.002);
    EXPECT_FALSE(Panel.IsOpeningBoxes());
    EXPECT_EQ(Text("Results/Count"), "8개 획득");
}

TEST_F(BoxTab, TheGridKeepsTheLatestWeaponsAtAnyWidth) {
    std::vector<BoxResult> results = Sticks(GameSession::MostBoxesAtOnce);
    results[15] = {&Legend, 1};
    SetLength(240);
    Play(results);
    results.clear();
    Stream(16);
    EXPECT_EQ(CountShown("Reward", 27), 15);
    EXPECT_EQ(ColorOf("Reward0"), UiFactory::Gold);

    SetLength(600);
    EXPECT_EQ(CountShown("Reward", 27), 16);
    EXPECT_EQ(ColorOf("Reward0"), UiFactory::Ink);
    EXPECT_EQ(ColorOf("Reward15"), UiFactory::Gold);

    SetLength(240);
    EXPECT_EQ(CountShown("Reward", 27), 15);
    EXPECT_EQ(ColorOf("Reward0"), UiFactory::Gold);
}

TEST_F(BoxTab, ANewBatchLeavesNothingOfTheOneBefore) {
    Play(Sticks(20));
    Stream(5);
    Play(Sticks(2));
    EXPECT_THAT(Testing::VisibleTexts(Node("BoxOpen")), ElementsAre("개봉 중"));
    Stream(1);
    EXPECT_EQ(CountShown("Reward", 27), 1);

    Play({{&Legend, 1}});
    Frame(1);
    EXPECT_FALSE(Shows("RewardStream"));
    EXPECT_EQ(Text("RewardCard/Title"), "명검");
}

TEST_F(BoxTab, SkippingOrLookingAwayEndsTheRevealOnTheList) {
    for (const std::string_view button : {"Reveal/Skip", "TabStage", "Settings", "Spec", "Close"}) {
        Play(Sticks(11));
        Stream(2);
        Click("TabBox");
        EXPECT_TRUE(Panel.IsOpeningBoxes());
        Click(button);
        EXPECT_FALSE(Panel.IsOpeningBoxes()) << button;
        Panel.Open(PanelTab::Box);
        EXPECT_EQ(Text("Results/Count"), "11개 획득") << button;
        EXPECT_FALSE(Shows("Reveal") || Shows("Stock")) << button;
    }
}

TEST_F(BoxTab, TheListNumbersItsRowsAcrossPages) {
    std::vector<BoxResult> results = Sticks(11);
    results[1] = {&Legend, 3};
    Play(results);
    Wheel(-1);
    Click("Reveal/Skip");
    EXPECT_EQ(Text("Page"), "1 / 3");
    EXPECT_THAT(Testing::VisibleTexts(Node("Row0")), ElementsAre("1. 막대", "일반  새 무기"));
    EXPECT_THAT(Testing::VisibleTexts(Node("Row1")), ElementsAre("2. 명검", "전설  보관 ×3"));
    EXPECT_EQ(ColorOf("Row0/Detail"), PanelUi::Success);
    EXPECT_EQ(ColorOf("Row1/Detail"), UiFactory::Gold);

    Click("Next");
    Wheel(-5);
    EXPECT_EQ(Text("Row0/Name"), "11. 막대");
    EXPECT_FALSE(Shows("Row1"));

    Click("Back");
    Click("TabStage");
    Click("TabBox");
    EXPECT_TRUE(Shows("OpenOne") && !Shows("Results"));

    Play(results);
    Click("Reveal/Skip");
    EXPECT_EQ(Text("Page"), "1 / 3");
}

TEST_F(BoxTab, WithoutAChestPictureTheListComesAtOnce) {
    const std::string chest = "Sheets/Props/chest_ui_closed_v3";
    Resources.SetTexture(chest, nullptr);
    Sheets.Release(chest);
    Engine::Node& root = Canvas.Root().Add("Chestless");
    WidgetPanel panel(root, Sheets, Session.Gacha(), [this] { return Time; });
    EXPECT_EQ(root.Find<Engine::Image>("ChestCard/Chest")->GetSprite(),
              Sheets.GetSheet("Sheets/Props/prop_weapon_box")[0]);

    panel.PlayBoxResults(Sticks(2), Time);
    EXPECT_FALSE(panel.IsOpeningBoxes());
    EXPECT_THAT(Testing::VisibleTexts(root), testing::IsSupersetOf({"2개 획득", "‹ 상자"}));
    EXPECT_FALSE(root.Find("Reveal")->IsVisible());
}

} // namespace
} // namespace Noruk::Game
