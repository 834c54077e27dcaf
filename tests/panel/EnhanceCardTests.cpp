#include "support/PanelRig.h"

#include <gmock/gmock.h>

namespace Noruk::Game {
namespace {

using Core::EnhanceResult;
using testing::ElementsAre;

struct EnhanceCard : testing::Test, Testing::PanelRig {
    EnhanceCard() {
        Blade.Id = "dragon_blade";
        Blade.Name = "명검";
        Panel.Open(PanelTab::Stage);
        Requests.clear();
    }

    bool Play(const EnhanceResult& result) {
        return Panel.PlayEnhance(result, Time, [this](const EnhanceResult& shown) { Revealed.push_back(shown.After); });
    }

    std::vector<std::string> Texts() const { return Testing::VisibleTexts(Node("WeaponEnhanceReveal")); }

    Core::WeaponInfo Blade;
    const EnhanceResult Certain{.Weapon = &Blade, .Success = true, .Before = 0, .After = 1, .Chance = 1};
    const EnhanceResult Lucky{.Weapon = &Blade, .Success = true, .Before = 3, .After = 4, .Chance = 0.125};
    const EnhanceResult Unlucky{.Weapon = &Blade, .Success = false, .Before = 3, .After = 3, .Chance = 0.125};
    const EnhanceResult Top{.Weapon = &Blade, .Success = true, .Before = 3, .After = 4, .Chance = 0.125, .Maxed = true};
    std::vector<int> Revealed;
};

TEST_F(EnhanceCard, PublishesAtItsVerdictAndEndsOnTime) {
    const struct {
        EnhanceResult result;
        double revealAt, endsAt;
        std::vector<std::string> texts;
    } cases[] = {
        {Certain, 1.65, 4.3, {"명검", "+1 도전   성공 100%", "+1", "강화 성공!", "+0에서 +1"}},
        {Lucky, 2.97, 5.62, {"명검", "+4 도전   성공 12.5%", "+4", "강화 성공!", "+3에서 +4"}},
        {Unlucky, 2.97, 5.22, {"명검", "+4 도전   성공 12.5%", "+3 유지", "강화 실패", "여분 1개 소모"}},
        {Top, 2.97, 6.27, {"명검", "+4 도전   성공 12.5%", "+4", "최대 강화!", "전설의 완성"}},
    };
    for (const auto& [result, revealAt, endsAt, texts] : cases) {
        Revealed.clear();
        ASSERT_TRUE(Play(result));
        EXPECT_EQ(Text("Card/Verdict"), "강화 중");
        Frame(revealAt - 0.4);
        EXPECT_EQ(Text("Card/Verdict"), "제발!");
        Frame(0.395);
        EXPECT_EQ(Text("Card/Verdict"), "판정 대기");
        EXPECT_TRUE(Revealed.empty());

        Frame(0.01);
        EXPECT_THAT(Revealed, ElementsAre(result.After));
        EXPECT_EQ(Texts(), texts);
        EXPECT_EQ(Shows("Card/Burst"), result.Success);
        Frame(0.6);
        EXPECT_EQ(Shows("Card/Burst"), result.Maxed);

        Frame(endsAt - revealAt - 0.61);
        EXPECT_TRUE(Panel.IsEnhancingWeapon());
        Frame(0.01);
        EXPECT_FALSE(Panel.IsEnhancingWeapon());
        EXPECT_EQ(Revealed.size(), 1U);
    }
}

TEST_F(EnhanceCard, NothingGivesTheOutcomeAwayBeforeTheVerdict) {
    const auto suspenseOf = [this](const EnhanceResult& result) {
        std::vector<std::vector<std::uint32_t>> frames;
        Play(result);
        for (const double step : {0.0, 1.0, 1.0, 0.9375}) {
            Frame(step);
            frames.push_back(Canvas.Snapshot().Pixels);
        }
        Frame(1);
        Frame(8);
        return frames;
    };
    const auto lucky = suspenseOf(Lucky);
    EXPECT_TRUE(suspenseOf(Unlucky) == lucky);
    EXPECT_TRUE(suspenseOf(Top) == lucky);
}

TEST_F(EnhanceCard, PublishesEvenWhenThePanelIsClosedAndOneFramePassesTheEnd) {
    Play(Lucky);
    Panel.Close();
    Frame(60);
    EXPECT_THAT(Revealed, ElementsAre(4));
    EXPECT_FALSE(Panel.IsEnhancingWeapon());
}

TEST_F(EnhanceCard, RefusesASecondTryAndNeedsNoCallback) {
    EXPECT_TRUE(Panel.PlayEnhance(Unlucky, Time, nullptr));
    Frame(1);
    EXPECT_FALSE(Play(Certain));
    Frame(2);
    EXPECT_EQ(Text("Card/Verdict"), "강화 실패");
    EXPECT_TRUE(Revealed.empty());
}

TEST_F(EnhanceCard, KeepsThePointerFromThePanelWhileItShows) {
    const Engine::Vec2 tab = CenterOf("TabLottery");
    Panel.PointerDown(tab);
    Play(Certain);
    Panel.PointerUp(tab, true);
    ClickAt(tab);
    EXPECT_EQ(Panel.ActiveTab(), PanelTab::Stage);

    Frame(5);
    ClickAt(tab);
    EXPECT_EQ(Panel.ActiveTab(), PanelTab::Lottery);
}

} // namespace
} // namespace Noruk::Game
