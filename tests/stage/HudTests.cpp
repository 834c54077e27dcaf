#include "core/L.h"
#include "stage/RubZoneView.h"
#include "stage/StageRig.h"
#include "support/ShippedTable.h"
#include "ui/NoticeText.h"

#include <algorithm>
#include <cmath>
#include <tuple>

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
    const float lineEnd = std::ceil(4 + Get<Label>("Hud/Level").PreferredWidth());
    EXPECT_EQ(Where("SkillName"), (Rect{lineEnd + 4, 114, 356 - 4 - (lineEnd + 4), 18}));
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

TEST_F(Hud, ALongNoticeShrinksBesideTheLineAndGoesDownToTheGroundWhenItCannotBeReadThere) {
    Start();
    for (const std::string text : {"강화 실패 · 작은 우주의 지팡이 +5 유지", "Enhance failed · Comet Staff +5 kept"}) {
        view->ShowNotice(text, now);
        Tick();
        const Label& notice = Get<Label>("SkillName");
        EXPECT_EQ(notice.ShownText(), text);
        EXPECT_LT(notice.ShownFontSize(), 16) << text;
    }

    const std::string cloud = "클라우드 세이브를 읽지 못함  이 PC의 세이브로 시작하고 올리지 않는다";
    const Rect ground{4, 0, 356 - 8, 16};
    view->ShowNotice(cloud, now);
    Tick();
    EXPECT_EQ(Get<Label>("SkillName").ShownText(), cloud);
    EXPECT_EQ(Where("SkillName"), ground);

    view->ShowNotice(cloud + "  " + cloud, now);
    Tick();
    EXPECT_THAT(Get<Label>("SkillName").ShownText(), testing::StartsWith(cloud));
    EXPECT_THAT(Get<Label>("SkillName").ShownText(), testing::EndsWith("…")) << "too long for the ground too";
    EXPECT_EQ(Get<Label>("SkillName").ShownFontSize(), 11);
    EXPECT_EQ(Where("SkillName"), ground);

    view->ShowNotice("Whirlwind", now);
    Tick();
    EXPECT_EQ(Get<Label>("SkillName").ShownFontSize(), 16);
    EXPECT_FALSE(Get<Engine::Image>("SkillNamePaper").IsActive());
}

TEST_F(Hud, ANoticeStandsItsTimeBeforeASkillsNameTakesItsPlace) {
    Start();
    const Label& notice = Get<Label>("SkillName");
    for (const std::string text : {"닉네임은 2~12자", "띄어쓰기 불가"}) {
        view->ShowNotice(text, now);
        Run(0.4);
        Apply(Blow(1, &slash));
        Run(0.6);
        EXPECT_EQ(notice.ShownText(), text) << "while fighting";
        Run(0.1);
        Apply(Blow(1, &slash));
        Tick();
        EXPECT_EQ(notice.ShownText(), slash.Name) << "once its time is up";
    }
    view->ShowNotice("최초 격파! +100 골드", now);
    Tick();
    EXPECT_EQ(notice.ShownText(), "최초 격파! +100 골드") << "a notice takes a skill's place at once";
}

/// A stage of each length, in each language.
class HudNotice : public Testing::StageRig, public testing::WithParamInterface<std::tuple<std::string_view, int>> {
protected:
    HudNotice()
        : StageRig(std::get<1>(GetParam()),
                   std::get<0>(GetParam()) == L::Japanese ? Engine::FontFace::Japanese : Engine::FontFace::Korean) {
        L::Load(Testing::ShippedTable("Strings"));
        L::Use(std::get<0>(GetParam()));
    }
    ~HudNotice() override { L::Reset(); }

    /// The pixels of the top line from the stage's left edge to where the status line's text, or the box count after
    /// it, ends.
    [[nodiscard]] std::vector<std::uint32_t> LinePixels() {
        const Rect line = Where("Hud/Level");
        const Rect count = Where("Boxes");
        const float textEnd = std::max(line.X + Get<Label>("Hud/Level").PreferredWidth(),
                                       Shows("Boxes") ? count.X + Get<Label>("Boxes").PreferredWidth() : 0);
        const int end = static_cast<int>(std::ceil(textEnd));
        const Engine::Picture picture = canvas.Snapshot();
        std::vector<std::uint32_t> pixels;
        for (int y = static_cast<int>(line.Y); y < static_cast<int>(line.Top()); ++y) {
            for (int x = 0; x < end; ++x) {
                pixels.push_back(picture.RgbAt(x, y));
            }
        }
        return pixels;
    }
};

TEST_P(HudNotice, FitsBesideTheStatusLineAndNeverCoversIt) {
    boxes = 12;
    Start();
    ASSERT_TRUE(Shows("Boxes"));
    const std::string notices[] = {
        L::T("레이드 종료  피해 ") + "1,234,567  +12,345" + L::T(" 골드") + L::T("  최고 기록!"),
        L::T("최초 격파! +") + "100" + L::T(" 골드"),
    };
    const std::vector<std::uint32_t> bare = LinePixels();
    for (const std::string& text : notices) {
        view->ShowNotice(text, now);
        Tick(0);
        const Label& notice = Get<Label>("SkillName");
        ASSERT_TRUE(notice.IsVisible()) << text;
        EXPECT_TRUE(LinePixels() == bare) << text << " covers the line";
        const std::string shown = notice.ShownText();
        EXPECT_TRUE(shown == text || shown.ends_with("…")) << shown;
        if (canvas.PixelWidth() == 960) {
            EXPECT_EQ(shown, text) << "a long strip has room for the whole notice";
        }
    }
}

TEST_P(HudNotice, AStandingNoticeIsReadWholeUntilItsTimeIsUp) {
    boxes = 12;
    Start();
    const Label& notice = Get<Label>("SkillName");
    const std::string standing = L::F("{0}에서 로그인  {1}초 뒤 닫힘", L::F("다른 PC({0})", "DESKTOP-7K3J9QF"), 10);
    Tick(0);
    const std::vector<std::uint32_t> bare = LinePixels();
    view->StandNotice(standing, now, 10);
    for (int second = 0; second < 9; ++second) {
        view->ShowNotice(L::T("최초 격파! +") + "100" + L::T(" 골드"), now);
        view->ShowEggNotice("슬라임" + L::T(" 알 +1"), now);
        Apply(Blow(1, &slash));
        Run(1);
        EXPECT_EQ(notice.ShownText(), standing) << second;
        EXPECT_FALSE(Shows("EggNotice") && Where("EggNotice") == Where("SkillName")) << "an egg covers it";
    }
    EXPECT_TRUE(LinePixels() == bare) << "the line stays read";
    Run(1);
    EXPECT_FALSE(notice.IsVisible());
}

TEST_P(HudNotice, ANoticeWithAWideNameOrNumberKeepsWhatMustBeReadWhole) {
    boxes = 12;
    Start();
    const struct {
        std::string text;
        bool standing;
        bool whole; ///< The strip has a place where it fits whole, so even its yielding part is read.
    } cases[] = {
        {NoticeText::Takeover(std::string(15, 'W'), 10), true, false},
        {NoticeText::Takeover(std::string(15, 'm'), 10), true, false},
        {NoticeText::Takeover("가나다라마바사아자차카타파하가", 10), true, false},
        {NoticeText::Takeover("DESKTOP-7K3J9QF", 10), true, false},
        {NoticeText::UpdateStaged("1.0.1"), false, true},
        {NoticeText::UpdateStaged("1.12.10"), false, true},
        {NoticeText::UpdateStaged("2026.12.30-beta.1234"), false, false},
    };
    for (const auto& [text, standing, whole] : cases) {
        if (standing) {
            view->StandNotice(text, now, 10);
        } else {
            view->ShowNotice(text, now);
        }
        Tick(0);
        const Label& notice = Get<Label>("SkillName");
        ASSERT_TRUE(notice.IsVisible());
        EXPECT_TRUE(Testing::ShowsFitted(notice, text));
        if (whole) {
            EXPECT_THAT(notice.ShownText(), testing::Not(testing::HasSubstr("…"))) << "the part that yields is cut";
        }
        Run(11);
    }
}

INSTANTIATE_TEST_SUITE_P(EachLengthAndLanguage, HudNotice,
                         testing::Combine(testing::ValuesIn(L::Supported), testing::Values(240, 360, 960)));

/// The shortest stage.
struct ShortHud : Testing::StageRig {
    ShortHud() : StageRig(240) {}
};

TEST_F(ShortHud, ANoticeWithNoRoomBesideTheLineGoesDownToTheGroundWhole) {
    const std::string notice = "최초 격파! +100 골드";
    boxes = 12;
    Start();
    view->ShowNotice(notice, now);
    view->ShowChatLine("chat", now);
    Tick();
    EXPECT_EQ(Where("SkillName"), (Rect{4, 0, 240 - 8, 16}));
    EXPECT_EQ(Get<Label>("SkillName").ShownText(), notice);
    EXPECT_THAT(Texts("Hud"), Contains(notice));
    EXPECT_FALSE(Shows("ChatTicker")) << "the chat line waits under it";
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
