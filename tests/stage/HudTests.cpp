#include "stage/RubZoneView.h"
#include "stage/StageRig.h"

namespace Noruk::Game {
namespace {

using Engine::Label;
using Engine::Rect;
using testing::Contains;
using testing::ElementsAre;

struct Hud : Testing::StageRig {
    std::string Line() { return Get<Label>("Hud/Level").ShownText(); }

    void DropBox() {
        Core::PressResult kill = Blow(1);
        kill.Kind = Core::PressResultKind::Kill;
        kill.BoxDropped = true;
        ++boxes;
        Apply(kill);
    }
};

TEST_F(Hud, TheLineFollowsTheWayToTheBoss) {
    Start();
    EXPECT_EQ(Line(), "Lv 1  스테이지 1 (0/2)");
    adventure->SetAutoBoss(false);
    Tick();
    EXPECT_EQ(Line(), "Lv 1  스테이지 1 (보스 끔)");
    adventure->SetAutoBoss(true);

    while (!adventure->State().BossActive) {
        Press();
    }
    WalkUp();
    adventure->Tick(17.8);
    Tick();
    EXPECT_EQ(Line(), "Lv 1  스테이지 1 보스 13초");
}

TEST_F(Hud, ABossWithoutATimerShowsTheAttacksLeft) {
    tables.SetBalance("bossTimeLimitSeconds", "0");
    Start();
    while (!adventure->State().BossActive) {
        Press();
    }
    WalkUp();
    Press();
    Tick();
    EXPECT_EQ(Line(), "Lv 1  스테이지 1 보스 9");
}

TEST_F(Hud, ABoxIsCountedWhenItReachesTheCounter) {
    Start();
    DropBox();
    Run(7.9);
    EXPECT_EQ(Where("Box0"), (Rect{136, 12, 24, 24}));
    EXPECT_FALSE(Shows("Boxes"));
    Run(0.52);
    EXPECT_NEAR(Where("Box0").Center().Y, 123, 2);
    Run(0.1);
    EXPECT_THAT(Texts("Hud"), Contains("×1"));
    EXPECT_FALSE(Shows("Box0") || view->IsBusy(now));

    for (int i = 0; i < 9; ++i) {
        DropBox();
    }
    Tick();
    EXPECT_THAT(Texts("Hud"), Contains("×2")) << "the ninth box sends the oldest home";

    while (Press().Kind != Core::PressResultKind::Kill) {
    }
    WalkUp();
    Run(0.5);
    EXPECT_THAT(Texts("Hud"), Contains("×10")) << "the hero picks them up";
}

TEST_F(Hud, TheSkillBarFlashesFullAndRunsBack) {
    Start();
    EXPECT_FALSE(Shows("SkillBarFrame"));
    adventure->SetSkill(slash);
    Run(0.5);
    EXPECT_EQ(Where("SkillBarFrame"), (Rect{56, 78, 32, 5}));

    ASSERT_NE(Press().Skill, nullptr);
    Run(0.1875);
    EXPECT_EQ(Where("SkillBarFill").Width, 30);
    Run(0.125);
    EXPECT_EQ(Where("SkillBarFill").Width, 15);
    Run(0.125);
    EXPECT_EQ(Where("SkillBarFill").Width, 0);
}

TEST_F(Hud, TextsFromOutsideAreShownAsWrittenOnOneLine) {
    Start();
    const std::string text = "<size=99>a</size>\n<color=#FF0000>b";
    view->ShowNotice(text, now);
    view->ShowChatLine(text, now);
    view->ShowEggNotice(text, now);
    Tick();
    for (const char* name : {"SkillName", "ChatTicker", "EggNotice"}) {
        EXPECT_EQ(Get<Label>(name).ShownText(), "<size=99>a</size> <color=#FF0000>b") << name;
    }
}

TEST_F(Hud, TheNoticeKeepsToTheTopRightAndGoesDownToTheGroundDuringARaid) {
    Start();
    view->ShowNotice("최초 격파! +100 골드", now);
    view->ShowChatLine("chat", now);
    Tick();
    EXPECT_EQ(Where("Hud/Level"), (Rect{4, 114, 200, 18}));
    EXPECT_EQ(Where("SkillName"), (Rect{356 - 204, 114, 200, 18}));
    EXPECT_EQ(Get<Label>("SkillName").FontSize(), 16);
    EXPECT_EQ(Where("ChatTicker"), (Rect{4, 0, 356 - 8, 16}));
    EXPECT_THAT(Texts("Hud"), ElementsAre(Line(), "최초 격파! +100 골드", "chat"));

    Core::Raid raid{{"knight", "mage"}, 20};
    raid.Start();
    view->SetRaid(raid, &roster->Boss(1), 1000, "기사");
    view->ShowNotice("notice", now);
    Tick();
    EXPECT_EQ(Where("Hud/Level").Width, 356 - 8);
    EXPECT_EQ(Where("SkillName"), (Rect{4, 0, 356 - 8, 16}));
    EXPECT_EQ(Get<Label>("SkillName").FontSize(), 11);
    EXPECT_THAT(Texts("Hud"), ElementsAre(Line(), "notice")) << "the chat line waits under it";
    Run(1.1);
    EXPECT_THAT(Texts("Hud"), ElementsAre(Line(), "chat"));
}

TEST_F(Hud, ALongNoticeShrinksIntoItsBoxAndBlanksOutOnlyWhatLiesUnderIt) {
    Start();
    const float right = 356 - 4;
    const float lineEnd = Where("Hud/Level").X + Get<Label>("Hud/Level").PreferredWidth();
    const auto expectPaperUnder = [&](const Label& notice) {
        const Rect paper = Where("SkillNamePaper");
        EXPECT_NEAR(paper.X, right - notice.PreferredWidthAt(notice.ShownFontSize()) - 4, 0.5F) << notice.ShownText();
        EXPECT_NEAR(paper.Right(), lineEnd + 4, 0.5F) << "the paper ends with the line under it";
    };
    for (const std::string text : {"강화 실패 · 작은 우주의 지팡이 +5 유지", "Enhance failed · Comet Staff +5 kept"}) {
        view->ShowNotice(text, now);
        Tick();
        const Label& notice = Get<Label>("SkillName");
        EXPECT_EQ(notice.ShownText(), text);
        EXPECT_LT(notice.ShownFontSize(), 16) << text;
        EXPECT_LE(notice.PreferredWidthAt(notice.ShownFontSize()), 200) << text;
        expectPaperUnder(notice);
    }

    // Too long for the box at the smallest size: still read whole, on paper that reaches as far as the text.
    const std::string longest = "클라우드 세이브를 읽지 못함  이 PC의 세이브로 시작하고 올리지 않는다";
    view->ShowNotice(longest, now);
    Tick();
    EXPECT_EQ(Get<Label>("SkillName").ShownText(), longest);
    expectPaperUnder(Get<Label>("SkillName"));

    // A word that leaves the line alone needs no paper.
    view->ShowNotice("Whirlwind", now);
    Tick();
    EXPECT_EQ(Get<Label>("SkillName").ShownFontSize(), 16);
    EXPECT_FALSE(Get<Engine::Image>("SkillNamePaper").IsActive());
}

TEST_F(Hud, TheChatLineGivesWayToAnEggAndThenFades) {
    Start();
    view->ShowChatLine("chat", now);
    view->ShowEggNotice("egg", now);
    Run(2.3);
    EXPECT_THAT(Texts("Hud"), ElementsAre(Line(), "egg"));
    Run(4.2 - FrameSeconds);
    EXPECT_THAT(Texts("Hud"), ElementsAre(Line(), "chat"));
    EXPECT_NEAR(Get<Engine::Node>("ChatTickerLine").GroupAlpha(), 0.5, 0.02);
    EXPECT_TRUE(view->IsBusy(now));
    Run(0.52);
    EXPECT_FALSE(view->IsBusy(now));
}

TEST(RubZoneView, TrailsTheFingerAndFlashesForPresses) {
    Testing::TestCanvas canvas(200, 200, 2);
    Engine::Image& zone = UiFactory::CreateImage("Zone", canvas.Root(), UiFactory::Paper);
    UiFactory::Place(zone, 10, 20, 180, 100);
    RubZoneView view(zone);
    const Engine::Image& dot = *zone.Find<Engine::Image>("Dot0");

    for (int i = 0; i <= 40; ++i) {
        view.Touch({100 + 2.0F * static_cast<float>(i), 100}, 10);
    }
    EXPECT_EQ(dot.Bounds(), (Rect{77, 27, 5, 5})) << "the 41st touch takes the first dot";

    view.Press(10.1);
    view.Press(10.15);
    view.Tick(10.225, true);
    EXPECT_NEAR(dot.GetColor().A, 0.5, 0.001);
    EXPECT_EQ(zone.GetColor(), UiFactory::PaperShade);
    EXPECT_EQ(zone.Find<Label>("Label")->GetColor(), UiFactory::PaperLine);

    view.Tick(10.46, false);
    EXPECT_FALSE(dot.IsVisible());
    EXPECT_EQ(zone.GetColor(), UiFactory::Paper);
    EXPECT_EQ(zone.Find<Label>("Label")->GetColor(), UiFactory::InkDim);
}

} // namespace
} // namespace Noruk::Game
