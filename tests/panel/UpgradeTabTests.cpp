#include "support/PanelRig.h"

#include <gmock/gmock.h>

namespace Noruk::Game {
namespace {

using testing::ElementsAre;
using Testing::FixtureTables;
using Testing::PanelRig;

class UpgradeRig : public PanelRig {
public:
    explicit UpgradeRig(WidgetSaveData save, FixtureTables tables = {})
        : PanelRig({.Save = std::move(save), .Tables = std::move(tables)}) {
        StartOn(PanelTab::Upgrade);
    }
};

TEST(UpgradeTab, SaysWhatEachLevelBringsAndAsksForIt) {
    UpgradeRig rig(
        {.totalStacks = 500, .attackLevel = 1, .weaponId = "knife", .weaponBoxes = 2},
        FixtureTables().SetBalance("weaponBoxDropChance", "0.1").SetBalance("weaponBoxEliteDropChance", "0.5"));
    const struct {
        std::string Row, Title, Detail, Tooltip, Request;
    } rows[] = {
        {"RowIdle", "Noruk Lv.0", "10.00초 → 9.00초", "  100 골드\n시간당 360 골드 → 400\nNoruk 간격 감소",
         "command 4"},
        {"RowDrop", "드롭 Lv.0", "상자 10.00% → 11.00%", "  100 골드\n정예 50.00% → 55.00%\n등급 확률은 변하지 않음",
         "command 5"},
        {"RowAttack", "공격력 Lv.1", "+50% → +100%", "  150 골드\n피해 ×1.50 → ×2.00\n영구 적용, 최대 없음",
         "command 11"},
        {"RowCrit", "치명타 Lv.0/3", "25% → 35%", "  100 골드\n치명타 피해 ×3\n클릭 공격 +0%p\n직업 치명타에 더해짐",
         "command 22"},
        {"RowMove", "이동 Lv.0/2", "3걸음 → 2걸음", "  100 골드\n몬스터 사이 걸음 감소", "command 12"},
        {"RowBox", "무기 상자 보유 2", "모든 직업의 무기 → +1개", "  500 골드\n드롭 상자와 같은 상자\n가격 고정",
         "command 13"},
    };
    for (const auto& [row, title, detail, tooltip, request] : rows) {
        EXPECT_EQ(rig.Text(row + "/Title"), title);
        EXPECT_EQ(rig.Text(row + "/Detail"), detail);
        EXPECT_EQ(rig.TooltipOf(row + "/Buy"), title + tooltip);
        rig.Click(row + "/Buy");
        EXPECT_THAT(rig.TakeRequests(), ElementsAre(request));
    }
}

TEST(UpgradeTab, ShowsHowMuchGoldIsMissingUntilThePriceIsReached) {
    UpgradeRig rig({.totalStacks = 75});
    rig.Click("RowIdle/Buy");
    EXPECT_EQ(rig.Text("Footer"), "Noruk  골드 25 부족");
    EXPECT_FLOAT_EQ(rig.Node("RowIdle/CostTrack/Fill").Width(), 0.75F * rig.Node("RowIdle").Width());
    EXPECT_FALSE(rig.Shows("TabUpgrade/Ready"));

    rig.Session.AddPressGold(25);
    rig.Frame();
    rig.Click("RowIdle/Buy");
    EXPECT_THAT(rig.TakeRequests(), ElementsAre("command 4"));
    EXPECT_TRUE(rig.Shows("TabUpgrade/Ready"));
}

TEST(UpgradeTab, NeitherAMaxedTrackNorABoxLightsTheTab) {
    UpgradeRig rig(
        {.totalStacks = 100'000, .idleLevel = 7, .dropLevel = 10, .attackLevel = 30, .moveLevel = 2, .critLevel = 3});
    EXPECT_FALSE(rig.Shows("TabUpgrade/Ready"));
    EXPECT_EQ(rig.Text("RowAttack/Buy"), "1917.5만");
    EXPECT_EQ(rig.Text("RowIdle/Buy"), "최대");
    EXPECT_EQ(rig.Text("RowIdle/Detail"), "3.00초");
    EXPECT_FALSE(rig.Shows("RowIdle/CostTrack"));
    rig.Click("RowIdle/Buy");
    EXPECT_THAT(rig.TakeRequests(), testing::IsEmpty());
}

TEST(UpgradeTab, ClosesTheGapOfATrackThatIsSwitchedOff) {
    const UpgradeRig all({});
    const UpgradeRig fewer({}, FixtureTables()
                                   .SetBalance("attackUpgradeStep", "0")
                                   .SetBalance("critUpgradeMaxBonus", "0")
                                   .SetBalance("weaponBoxCost", "0"));
    EXPECT_FALSE(fewer.Shows("RowAttack") || fewer.Shows("RowCrit") || fewer.Shows("RowBox"));
    EXPECT_EQ(fewer.CenterOf("RowMove"), all.CenterOf("RowAttack"));
}

TEST(UpgradeTab, AnnouncesOnlyTheLevelReached) {
    UpgradeRig rig({.totalStacks = 100'000, .idleLevel = 2, .attackLevel = 2});
    EXPECT_EQ(rig.Text("Footer"), "");
    const std::pair<bool (GameSession::*)(), std::string_view> purchases[] = {
        {&GameSession::BuyWeaponBox, ""},
        {&GameSession::UpgradeIdle, "Noruk 강화 Lv.4"},
        {&GameSession::UpgradeDrop, "드롭 강화 Lv.2"},
        {&GameSession::UpgradeAttack, "공격력 훈련 Lv.4"},
        {&GameSession::UpgradeCrit, "치명타 강화 Lv.2"},
        {&GameSession::UpgradeMove, "이동 강화 Lv.2"},
    };
    for (const auto& [buy, notice] : purchases) {
        ASSERT_TRUE((rig.Session.*buy)() && (rig.Session.*buy)());
        rig.Frame();
        EXPECT_EQ(rig.Text("Footer"), notice);
    }
}

} // namespace
} // namespace Noruk::Game
