#include "panel/SpecSheet.h"
#include "support/PanelRig.h"
#include "ui/PanelUi.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Noruk::Game {
namespace {

using Testing::FixtureTables;
using testing::HasSubstr;
using Testing::PanelRig;

std::vector<SpecLine> SheetOf(WidgetSaveData save, const FixtureTables& tables = {}) {
    return SpecSheet::Build(GameSession(std::move(save), tables, PetDef::ParseAll(tables("Pets"))));
}

/// "value | detail"
std::string Row(const std::vector<SpecLine>& sheet, std::string_view name) {
    const auto line = std::ranges::find(sheet, name, &SpecLine::Name);
    return line == sheet.end() ? "missing" : line->Value.value_or("header") + " | " + line->Detail;
}

TEST(SpecSheet, TheDetailsMultiplyOutToTheValues) {
    const auto sheet = SheetOf({.attackLevel = 2,
                                .critLevel = 1,
                                .weaponId = "sunblade",
                                .weaponCopies = {{"sunblade", 1}},
                                .weaponEnhance = {{"sunblade", 2}},
                                .petId = "Dog",
                                .petCopies = {{"Dog", 1}, {"Bird", 1}, {"Ghost", 1}},
                                .battlePetId = "slime",
                                .battlePets = {{"slime", 1}}});
    EXPECT_EQ(sheet.size(), 28U);
    EXPECT_EQ(std::ranges::count_if(sheet, &SpecLine::IsHeader), 3);
    const std::pair<std::string_view, std::string_view> rows[] = {
        {"기본 공격", "48 | 레벨 공격력 10 × 공격력 배율 ×2.426 × 무기 +96%"},
        {"공격력 배율", "×2.426 | 무기 도감 +5% × 전투펫 도감 +5% × 공격력 훈련 Lv.2 +100% × (펫 +10% + 숙련도 +0%)"},
        {"무기 공격력", "+96% | 태양검 +2 강화(+80% × ×1.2)  전설  숙련도 0/5"},
        {"치명타", "10% ×2 | 직업 없음 + 치명타 강화 Lv.1 10%p\n클릭 공격 치명타 +0%p"},
        {"처치 골드", "+10% | ST.1 몬스터 2  보스 10 (배율 전)\n펫 +10%  숙련도 +0%"},
        {"Noruk", "0.13/초 | 간격 10초(Noruk 강화 Lv.0) × Noruk 속도 +25% (펫 +25%  숙련도 +0%)"},
        {"펫 도감", "3/3 | 동행 강아지  도감 펫 효과 50%"},
    };
    for (const auto& [name, row] : rows) {
        EXPECT_EQ(Row(sheet, name), row);
    }
}

TEST(SpecSheet, NamesAJobsOwnFactors) {
    const auto sheet = SheetOf({.weaponId = "twig"});
    EXPECT_EQ(Row(sheet, "기본 공격"), "5 | 레벨 공격력 10 × 공격력 배율 ×1 × 무기 +0% × 직업 기본 공격 ×0.5");
    EXPECT_THAT(Row(sheet, "기술 재사용"), HasSubstr("  직업 기술 ×2  직업 재사용 ×0.5"));
    EXPECT_THAT(Row(sheet, "직업"), HasSubstr("\n마법사: "));
}

TEST(SpecSheet, KeepsTheTrueBaseOfStepsThatWereReducedToNothing) {
    const auto sheet =
        SheetOf({.moveLevel = 2, .petId = "Dog", .petCopies = {{"Dog", 1}}},
                FixtureTables().Set("PetGacha", "id,grade,effect,value\nCat,Starter,,\nDog,Common,Steps,4"));
    EXPECT_EQ(Row(sheet, "걸음"), "0걸음 | 기본 3 − 이동 강화 Lv.2 2 − 펫·숙련도 4");
}

TEST(SpecSheet, SaysSoWhereTheBalanceSwitchesARuleOff) {
    const struct {
        std::vector<std::string_view> Zeroed;
        std::string_view Name, Start;
    } cases[] = {
        {{}, "보스 제한", "10번  30초 | "},
        {{"bossAttackLimit"}, "보스 제한", "30초 | "},
        {{"bossTimeLimitSeconds"}, "보스 제한", "10번 | "},
        {{"bossAttackLimit", "bossTimeLimitSeconds"}, "보스 제한", "없음 | "},
        {{"bossAttackLimit", "bossTimeLimitSeconds"}, "보스 확정 피해", "제한 없음 | 보스 제한 없음"},
        {{"monsterAttackEveryHits"}, "반격 손실", "없음 | 반격 없음"},
        {{"idleSecondsPerStack"}, "Noruk", "없음 | Noruk 없음"},
    };
    for (const auto& [zeroed, name, start] : cases) {
        FixtureTables tables;
        for (const std::string_view key : zeroed) {
            tables.SetBalance(key, "0");
        }
        EXPECT_THAT(Row(SheetOf({}, tables), name), testing::StartsWith(std::string(start)));
    }
}

TEST(SpecSheet, AWeaponWithoutASkillHasOneRowForIt) {
    FixtureTables tables;
    tables.Set("Weapons", tables("Weapons") + "club,몽둥이,knight,,,,Common,0.1,,,,\n");
    const auto sheet = SheetOf({.weaponId = "club", .weaponCopies = {{"club", 1}}}, tables);
    EXPECT_EQ(sheet.size(), 27U);
    EXPECT_EQ(Row(sheet, "기술"), "없음 | 장착 무기에 기술 없음");
}

TEST(SpecPage, ScrollsThreeRowsANotchAndReopensAtTheTop) {
    PanelRig rig;
    rig.Panel.OpenSpec();
    EXPECT_EQ(rig.Text("Row0/Name"), "전투");
    EXPECT_EQ(rig.TooltipOf("Row0"), "");
    rig.Wheel(-1);
    EXPECT_EQ(rig.Text("Row0/Name"), "공격력 배율");
    EXPECT_EQ(rig.Label("Row0/Name").GetColor(), PanelUi::Text);
    EXPECT_FALSE(rig.Shows("Row0/Rule"));
    rig.Wheel(-99);
    EXPECT_EQ(rig.Text("Row12/Name"), "처치");
    EXPECT_EQ(rig.TooltipOf("Row12"), "총 걸음 0");

    rig.Click("Spec");
    rig.Click("Spec");
    EXPECT_EQ(rig.Text("Row0/Name"), "전투");
}

TEST(SpecPage, PullsTwiceASecondOnlyWhileItIsOnScreen) {
    PanelRig rig;
    rig.Panel.OpenSpec();
    rig.Wheel(-99);
    int pulls = 0;
    rig.Panel.SpecSource = [&pulls] { return std::vector<SpecLine>{{"Pulls", std::to_string(++pulls), ""}}; };
    for (int frame = 0; frame < 8; ++frame) {
        rig.Frame(0.25);
    }
    EXPECT_EQ(rig.Text("Row0/Value"), "4");
    EXPECT_FALSE(rig.Shows("Row1") || rig.Shows("PageSpec/Bar"));

    rig.Panel.Close();
    rig.Frame(5);
    EXPECT_EQ(pulls, 4);
}

} // namespace
} // namespace Noruk::Game
