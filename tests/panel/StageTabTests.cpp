#include "support/PanelRig.h"

#include "panel/kit/PanelText.h"
#include "ui/PanelUi.h"

#include <gmock/gmock.h>

namespace Noruk::Game {
namespace {

using Engine::Vec2;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct StageTab : testing::Test, Testing::PanelRig {
    /// At twice the size, so that pixels cannot pass for canvas units.
    StageTab() : PanelRig({.Scale = 2}) {
        Panel.SetStage(10, 20, 12, "why");
        StartOn(PanelTab::Stage);
    }

    Vec2 AboveBand(float units) const { return CenterOf("Focus") + Vec2{0, units * Canvas.Scale()}; }

    int Chosen() const { return std::stoi(Text("Detail").substr(3)); }

    std::string StageInBand() const {
        for (const auto& row : Node("View").Children()) {
            if (row->IsActive() && row->ScreenBounds().Center() == CenterOf("Focus")) {
                return row->Find<Engine::Label>("Stage")->Text();
            }
        }
        return "between rows";
    }
};

TEST_F(StageTab, TapsAndDragsChooseAStage) {
    const struct {
        float from, to;
        int stage;
    } cases[] = {
        {-50, -47, 12},                                          // A tap, however shaky, takes the row under it.
        {30, 30, 9},    {-30, 30, 12}, {0, 15, 10}, {0, 45, 12}, // Halves go to the even stage.
        {0, 9000, 20},  {0, -9000, 1},
    };
    for (const auto& [from, to, stage] : cases) {
        Panel.Show(PanelTab::Stage);
        EXPECT_TRUE(Panel.PointerDown(AboveBand(from)));
        Panel.PointerMove(AboveBand(to), true);
        Panel.PointerUp(AboveBand(to), true);
        EXPECT_EQ(Chosen(), stage) << from << " to " << to;
    }
    EXPECT_THAT(Requests, IsEmpty());
}

TEST_F(StageTab, TheWheelChoosesAtOnceAndTheDrumEasesAfterIt) {
    Wheel(-1);
    EXPECT_EQ(Text("Move"), "ST.11 이동");
    EXPECT_EQ(StageInBand(), "between rows");
    for (int frame = 0; frame < 6; ++frame) {
        Frame();
    }
    EXPECT_EQ(StageInBand(), "ST.11");

    Panel.Wheel(-100);
    Frame(0.3);
    EXPECT_EQ(StageInBand(), "ST.20");
    EXPECT_THAT(Testing::VisibleTexts(Node("View")), Not(Contains("ST.21")));
}

TEST_F(StageTab, ARowSlidesInAtTheBottomInsteadOfPoppingUp) {
    Panel.PointerDown(AboveBand(0));
    Panel.PointerMove(AboveBand(27), true);
    EXPECT_THAT(Testing::VisibleTexts(Node("View")), testing::IsSupersetOf({"ST.9", "ST.13"}));
}

TEST_F(StageTab, FollowsTheHeroUnlessThePlayerHoldsTheDrum) {
    Panel.SetStage(11, 20, 12, "why");
    EXPECT_EQ(StageInBand(), "ST.11");

    Panel.PointerDown(AboveBand(0));
    Panel.PointerMove(AboveBand(-60), true);
    Panel.SetStage(12, 20, 12, "why");
    EXPECT_EQ(StageInBand(), "ST.9");

    const Vec2 further = AboveBand(90);
    Panel.ShowRaidView(true);
    Panel.PointerMove(further, true);
    Panel.Wheel(-1);
    Panel.ShowRaidView(false);
    EXPECT_EQ(Chosen(), 9);

    Click("TabBox");
    Click("TabStage");
    EXPECT_EQ(StageInBand(), "ST.12");
}

TEST_F(StageTab, JudgesTheChosenStageAndAsksToMoveThere) {
    Click("Move");
    EXPECT_EQ(Text("Move"), "현재 스테이지");
    EXPECT_EQ(Text("Row2/Info"), "현재 보스 " + ShortNumber(Session.Adventure().MonsterMaxHp(10, true)));
    Wheel(-2);
    EXPECT_EQ(Text("Detail"), "ST.12  보스 처치 가능");
    Wheel(-1);
    Frame(1);
    EXPECT_EQ(Text("Detail"), "ST.13  보스 처치 불확실");
    EXPECT_THAT(Label("Row2/Info").Text(), HasSubstr(Markup::ColorTag(PanelUi::Red)));
    EXPECT_THAT(Label("Row1/Info").Text(), Not(HasSubstr(Markup::ColorTag(PanelUi::Red))));

    Click("Move");
    EXPECT_THAT(TooltipOf("Recommended"), testing::EndsWith("ST.20\nwhy"));
    Click("Recommended");
    Panel.SetStage(12, 20, 12, "");
    Click("Recommended");
    EXPECT_THAT(Requests, ElementsAre("stage 13", "command 19"));
}

struct RaidView : StageTab {
    RaidView() { Click("ModeRaid"); }

    const Core::MonsterInfo Knight{.SpriteId = "knight", .Name = "기사"};
    RaidStatus Status{.DailyEntries = 3,
                      .EntriesLeft = 2,
                      .Boss = &Knight,
                      .BossHp = 50'000,
                      .GoldPerBossHp = 1000,
                      .GoldMaxBossHp = 20,
                      .SecondsPerJob = 20,
                      .JobCount = 3};
};

TEST_F(RaidView, OffersARunOnlyWhileOneIsLeft) {
    const struct {
        int daily, left;
        std::string_view entries, start, tooltip;
        bool starts;
    } cases[] = {
        {3, 2, "오늘 남은 도전 2/3", "레이드 시작 (2/3)", "× 1,000 골드 (최대 2만)", true},
        {3, 0, "오늘 남은 도전 0/3  자정 초기화", "오늘 종료  자정 3회", "하루 3회", false},
        {0, 0, "레이드 없음", "레이드 없음", "", false},
    };
    for (const auto& [daily, left, entries, start, tooltip, starts] : cases) {
        Status.DailyEntries = daily;
        Status.EntriesLeft = left;
        Panel.SetRaid(Status);
        EXPECT_EQ(Text("Entries"), entries);
        EXPECT_EQ(Text("Start"), start);
        EXPECT_THAT(TooltipOf("Start"), HasSubstr(std::string(tooltip)));
        Click("Start");
        EXPECT_EQ(TakeRequests(), starts ? std::vector<std::string>{"command 20"} : std::vector<std::string>{});
    }
}

TEST_F(RaidView, CountsARunDownAndOffersTheNextAfterIt) {
    Panel.SetRaid(Status);
    RaidStatus running = Status;
    running.Active = true;
    running.JobName = "궁수";
    running.JobIndex = 1;
    running.JobTimeLeft = 5.2;
    running.Damage = 12'345;
    Panel.SetRaid(running);
    Click("Start");
    EXPECT_THAT(Requests, IsEmpty());
    EXPECT_EQ(Text("Start"), "궁수 6초  피해 12,345");
    EXPECT_NEAR(Node("Bar/Fill").Bounds().Right() / Node("Bar").Width(), 0.58, 1e-4);

    Status.Runs = 1;
    Status.Best = Status.Last = 12'345;
    Panel.SetRaid(Status);
    EXPECT_EQ(Text("Start"), "레이드 시작 (2/3)");
    EXPECT_EQ(Text("Record"), "최고 1.2만  지난 1.2만  1판");
    EXPECT_FALSE(Shows("Bar"));
}

TEST_F(RaidView, LetsGoOfThePortraitOfABossThatIsGone) {
    Resources.SetTexture("Sheets/Monsters/knight", Testing::SolidTexture(32, 8));
    const auto& portrait = dynamic_cast<Engine::Image&>(Node("Portrait"));
    Panel.SetRaid(Status);
    EXPECT_EQ(portrait.GetSprite().Size(), (Vec2{8, 8}));

    Panel.SetRaid({});
    EXPECT_FALSE(portrait.GetSprite());
    EXPECT_FALSE(Sheets.IsCached("Sheets/Monsters/knight"));
    EXPECT_EQ(Text("Raid/Name"), "—");
}

} // namespace
} // namespace Noruk::Game
