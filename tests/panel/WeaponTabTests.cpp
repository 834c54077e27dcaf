#include "support/PanelRig.h"

#include <gmock/gmock.h>

namespace Noruk::Game {
namespace {

using testing::ElementsAre;
using Testing::FixtureTables;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::PanelRig;

/// The Weapon page, three cells wide.
class WeaponRig : public PanelRig {
public:
    explicit WeaponRig(WidgetSaveData save, FixtureTables tables = {})
        : PanelRig({.Length = 240, .Save = std::move(save), .Tables = std::move(tables)}) {
        StartOn(PanelTab::Weapon);
    }

    [[nodiscard]] const Core::WeaponInfo& Weapon(std::string_view id) const { return *Session.Weapons().Find(id); }

    std::string HintOf(std::string_view path) {
        Frame(3); // Past any notice.
        Hover(path);
        return Text("Footer");
    }

    std::vector<std::string> Cells() {
        std::vector<std::string> hints;
        for (int cell = 0; Shows("Weapon" + std::to_string(cell)); ++cell) {
            hints.push_back(HintOf("Weapon" + std::to_string(cell)));
        }
        return hints;
    }

    /// Ignores where the tooltip's lines are wrapped.
    std::string WideTooltipOf(std::string_view path) {
        SetLength(600);
        return TooltipOf(path);
    }
};

TEST(WeaponTab, SortsTheEquippedFirstThenTheOwnedByGradeThenByTable) {
    WeaponRig rig({.weaponId = "stick", .weaponCopies = {{"axe", 1}, {"sword", 3}, {"hammer", 1}, {"wand", 1}}});
    EXPECT_THAT(rig.Cells(), ElementsAre("막대기  장착 중", "망치", "검", "도끼"));
    EXPECT_EQ(rig.Text("Weapon0/Status"), "장착");
    EXPECT_EQ(rig.Text("Weapon1/Status"), "");
    EXPECT_EQ(rig.Text("Weapon2/Status"), "×3");

    rig.Click("Filter");
    EXPECT_THAT(rig.Cells(), ElementsAre("막대기  장착 중", "망치", "검", "도끼", "태양검  미획득", "언월도  미획득"));
    EXPECT_EQ(rig.Text("Page"), "1/2  7개");
    for (const auto* cell : {"Weapon0", "Weapon3", "Weapon4"}) {
        rig.Click(cell);
    }
    EXPECT_THAT(rig.TakeRequests(), ElementsAre("command 102"));

    rig.Wheel(-5);
    EXPECT_THAT(rig.Cells(), ElementsAre("창  미획득"));
    rig.SetLength(600);
    EXPECT_EQ(rig.Text("Page"), "1/1  7개");
}

TEST(WeaponTab, KeepsItsOrderUntilAFilterIsChosen) {
    WeaponRig rig({.weaponId = "stick", .weaponCopies = {{"sword", 1}}});
    rig.Session.EquipWeapon(rig.Weapon("sword"));
    rig.Session.GrantSpare(rig.Weapon("glaive"));
    rig.Frame();
    EXPECT_EQ(rig.Text("Footer"), "검 장착  공격력 +10%");
    EXPECT_THAT(rig.Cells(), ElementsAre("막대기", "검  장착 중", "언월도"));

    rig.Click("Grade0");
    EXPECT_THAT(rig.Cells(), ElementsAre("검  장착 중", "언월도", "막대기"));
}

TEST(WeaponTab, OffersAllWeaponsWhenNoneOfAGradeIsOwned) {
    WeaponRig rig({});
    EXPECT_FALSE(rig.Shows("Grade1"));
    rig.Click("Grade5");
    EXPECT_TRUE(rig.Shows("Empty"));
    EXPECT_EQ(rig.Text("Page"), "0개");

    rig.Click("ClearFilter");
    EXPECT_THAT(rig.Cells(), ElementsAre("언월도  미획득"));
    EXPECT_FALSE(rig.Shows("Empty") || rig.Shows("ClearFilter"));

    rig.Click("Job0");
    EXPECT_THAT(rig.Cells(), ElementsAre("막대기  장착 중"));
    EXPECT_THAT(rig.TakeRequests(), IsEmpty());
}

TEST(WeaponTab, FollowsAJobSwitchThatHappenedBehindItsBack) {
    WeaponRig rig({.weaponId = "stick", .weaponCopies = {{"sword", 1}, {"wand", 1}}});
    rig.Click("Grade6");
    rig.Click("Job1");
    EXPECT_THAT(rig.TakeRequests(), ElementsAre("command 9001"));

    rig.Panel.Close();
    rig.Session.EquipWeapon(rig.Weapon("twig"));
    rig.Frame();
    rig.Panel.RightClick({});
    rig.Frame();
    EXPECT_EQ(rig.Text("Footer"), "마법사 Lv.1  나뭇가지");
    EXPECT_THAT(rig.Cells(), ElementsAre("나뭇가지  장착 중", "지팡이"));
    EXPECT_EQ(rig.TooltipOf("Job1"), "마법사 Lv.1\n도감 1 / 2");
}

TEST(WeaponTab, JobChipsAllShowAsMuchOfTheLevelAsTheTightestCan) {
    WeaponRig rig({.job = "knight", .jobs = {{"knight", 12, 0}}});
    for (const auto& [length, label] : {std::pair{240, "기사"}, {280, "기사 12"}, {360, "기사 Lv.12"}}) {
        rig.SetLength(length);
        EXPECT_EQ(rig.Text("Job0"), label) << length;
    }
}

TEST(WeaponTab, ExplainsAttackAndMasteryInTheTooltip) {
    WeaponRig rig({.weaponId = "sword",
                   .weaponCopies = {{"sword", 1}, {"sunblade", 2}},
                   .weaponMastery = {{"sunblade", 1'000'000}, {"sword", 12}},
                   .weaponEnhance = {{"sunblade", 2}}});
    EXPECT_EQ(rig.Text("Weapon1/Status"), "+2 ×2");
    EXPECT_EQ(rig.WideTooltipOf("Weapon1"), "태양검 +2\n공격력 +96%  +2\n숙련도 5/5  최대  50% 적용\n"
                                            "공격력 +25% (장착 시 +50%)\n보스 시간 +5초 (장착 시 +10초)");
    const std::string before = rig.TooltipOf("Weapon0");
    EXPECT_THAT(before, HasSubstr("숙련도 1/5  경험치 2/"));
    EXPECT_THAT(before, testing::EndsWith("  장착 효과\n공격력 +2%"));

    while (rig.Session.Mastery().ExpOf(rig.Weapon("sword")) == 12) {
        rig.Session.Press(false);
    }
    EXPECT_NE(rig.TooltipOf("Weapon0"), before);

    rig.Click("Filter");
    EXPECT_THAT(rig.TooltipOf("Weapon3"), HasSubstr("\n미획득, 무기 상자"));
}

TEST(WeaponTab, FusesWhereThereAreSparesAndANextGrade) {
    WeaponRig rig({.weaponId = "stick", .weaponCopies = {{"sword", 3}, {"axe", 2}, {"spear", 2}, {"wand", 9}}});
    EXPECT_EQ(rig.HintOf("TabWeapon"), "합성 가능");
    rig.Click("Fusion");
    EXPECT_FALSE(rig.Shows("Weapon0") || rig.Shows("Filter") || rig.Shows("Pager"));
    EXPECT_EQ(rig.Text("FuseRow0/Title"), "일반 3개 → 고급 1개");
    EXPECT_EQ(rig.Text("FuseRow0/Detail"), "여분 3  도감 2/2");
    EXPECT_EQ(rig.Text("FuseRow1/Fuse"), "1 / 3");
    rig.Click("FuseRow0/Fuse");
    rig.Click("FuseRow1/Fuse");
    EXPECT_THAT(rig.TakeRequests(), ElementsAre("command 9101"));

    rig.Panel.ShowFusionResult(rig.Session.Fuse(rig.Session.Jobs()[0], Core::WeaponGrade::Common)->Result);
    rig.Frame();
    EXPECT_EQ(rig.Text("FusionResult/Name"), "창");
    EXPECT_EQ(rig.Text("FusionResult/Detail"), "고급  여분 +1 (×3)");
    EXPECT_FALSE(rig.Shows("TabWeapon/Ready") || rig.Shows("Fusion/Ready"));

    rig.Session.SwitchJob(rig.Session.Jobs()[1]);
    rig.Frame();
    EXPECT_EQ(rig.Text("FusionResult/Name"), "마법사 도감 1 / 2");
    EXPECT_EQ(rig.Text("FuseRow0/Fuse"), "없음");
    EXPECT_EQ(rig.HintOf("FuseRow0/Fuse"), "고급 무기 없음");
}

TEST(WeaponTab, EnhancesTheJobsLegendaryWeaponsAndShowsWhatCameOfIt) {
    WeaponRig rig({.weaponId = "stick", .weaponCopies = {{"sunblade", 3}}});
    rig.Click("TabPet");
    EXPECT_EQ(rig.HintOf("TabWeapon"), "강화 가능");
    rig.Click("TabWeapon");
    EXPECT_THAT(rig.WideTooltipOf("Enhance"), HasSubstr("성공률 +1 100%, +2 50%, +3 0%"));

    const Core::WeaponInfo& sunblade = rig.Weapon("sunblade");
    rig.Panel.ShowEnhanceResult(*rig.Session.EnhanceWeapon(sunblade));
    rig.Frame();
    EXPECT_EQ(rig.Text("EnhanceResult/Name"), "태양검 +1 강화 성공!");
    EXPECT_EQ(rig.Text("EnhanceResult/Detail"), "공격력 +80% → +88%  여분 1");
    EXPECT_EQ(rig.Text("EnhanceRow0/Detail"), "여분 1  성공 50%");
    EXPECT_EQ(rig.TooltipOf("EnhanceRow0/Enhance"),
              "태양검 +1 → +2\n공격력 +88% → +96%\n성공 50%, 실패 시 +1 유지\n여분 1");
    EXPECT_FALSE(rig.Shows("EnhanceRow1"));
    rig.Click("EnhanceRow0/Enhance");
    EXPECT_THAT(rig.TakeRequests(), ElementsAre("command 9206"));

    rig.Session.EnhanceWeapon(sunblade);
    rig.Panel.ShowEnhanceResult({.Weapon = &sunblade, .Before = 1, .After = 1});
    rig.Frame();
    EXPECT_EQ(rig.Text("EnhanceResult/Detail"), "+1 유지  여분 0");
    EXPECT_EQ(rig.Text("EnhanceRow0/Enhance"), "여분 0");
    EXPECT_FALSE(rig.Shows("TabWeapon/Ready"));

    rig.Session.SwitchJob(rig.Session.Jobs()[1]);
    rig.Frame();
    EXPECT_FALSE(rig.Shows("EnhanceRow0"));
    EXPECT_EQ(rig.Text("EnhanceResult/Name"), "전설 무기 강화");
}

TEST(WeaponTab, HasNoEnhanceViewWithoutChances) {
    const WeaponRig rig({.weaponCopies = {{"sunblade", 3}}}, FixtureTables().SetBalance("enhanceSuccessChances", ""));
    EXPECT_FALSE(rig.Shows("Enhance") || rig.Shows("TabWeapon/Ready"));
}

TEST(WeaponTab, ShowsTheEquippedWeaponInPlaceOfJobsThatWereNeverBound) {
    PanelRig rig;
    const GameSession& session = rig.Session;
    WidgetPanel bare(rig.Root.Add("Bare"), rig.Sheets, session.Gacha(), [] { return 0.0; });
    bare.BindGame(session.Weapons(), session.Adventure(), session.Idle(), session.Pets());
    bare.BindEnhance(session.Enhance());
    rig.Panel.Open(PanelTab::Box);
    bare.Open(PanelTab::Weapon);
    bare.RefreshGame(session.Weapon(), 0, 0, 0, -1, 0, 0);
    bare.Tick(0);
    EXPECT_EQ(rig.Text("Bare/EquipmentHome"), "장착  막대기");
    EXPECT_EQ(rig.Text("Bare/Page"), "1/1  3개");
    EXPECT_FALSE(rig.Shows("Bare/Fusion") || rig.Shows("Bare/Enhance"));

    bare.Show(PanelTab::Pet);
    bare.Tick(0);
    EXPECT_EQ(rig.Text("Bare/Title"), "동행 중  고양이");
    EXPECT_FALSE(rig.Shows("Bare/Roll") || rig.Shows("Bare/ModeBattle"));
}

} // namespace
} // namespace Noruk::Game
