#include "core/AdventureBalance.h"
#include "core/AdventureState.h"
#include "core/ErrorOf.h"
#include "core/JobInfo.h"
#include "core/MonsterRoster.h"
#include "support/FixtureTables.h"

#include <gmock/gmock.h>

namespace Noruk::Core {

using Testing::FixtureTables;

TEST(MonsterRoster, SortsStablyWrapsRoundAndTakesOverriddenNames) {
    const std::string header =
        "order,spriteId,name,footMargin,headMargin,bossSpriteId,bossName,bossFootMargin,bossHeadMargin\n";
    const auto roster = MonsterRoster::Parse(header + "3,c,C,0,0,c+,C,0,0\n-1,a,A,1,2,a++,Big,3,4\n3,d,D,0,0,a,D,0,0",
                                             "id,name\na,Old\na,Ant\na++,");
    std::string sprites;
    for (int stage = 1; stage <= 5; ++stage) {
        sprites += roster.Normal(stage).SpriteId;
    }
    EXPECT_EQ(sprites, "acdac");
    EXPECT_THAT(roster.Normal(1), testing::FieldsAre("a", "Ant", false, 1, 2));
    EXPECT_THAT(roster.Boss(1), testing::FieldsAre("a++", "Big", true, 3, 4));
    EXPECT_EQ(roster.Boss(1).Species(), "a");
    EXPECT_EQ(roster.Boss(3).Name, "Ant");

    EXPECT_ERROR(roster.Boss(0), "range: stage");
    EXPECT_ERROR(MonsterRoster::Parse(header), "argument: 스테이지가 하나도 없다");
}

TEST(SkillBook, ReadsSkillsAndRefusesBadOnes) {
    const std::string table = FixtureTables()("Skills");
    const auto book = SkillBook::Parse(table + "jab,knight,Jab,4,Blood,1.5,2,-3");
    EXPECT_THAT(*book.Find("jab"),
                testing::FieldsAre("jab", "knight", "Jab", SkillGrade::Signature, SkillElement::Blood, 1.5, 2, 1));
    EXPECT_THAT(book.ForHero("mage"), testing::ElementsAre(book.Find("bolt")));
    EXPECT_EQ(book.Find("Jab"), nullptr);

    EXPECT_ERROR(SkillBook::Parse(table + "bolt,a,b,0,0,1,1,1"), "argument: 기술 id가 겹친다: bolt");
    EXPECT_ERROR(SkillBook::Parse(table + "x,a,b,basic,0,1,1,1"),
                 "format: 표 값이 SkillGrade이(가) 아니다: grade 열, 데이터 5번째 줄 = 'basic'");
}

TEST(JobInfo, DescribesWhatIsNotNeutralAndChecksItsFactors) {
    const std::string header = "id,name,basicDamage,skillDamage,skillCooldown,critChance,critDamage\n";
    const std::pair<std::string, std::string_view> traits[] = {
        {", ,,,", ""},
        {"1.2,1.2,0.8,0.05,2", "모든 피해 ×1.2, 재사용 ×0.8, 치명타 5% ×2"},
        {"0.756,2", "기본 공격 ×0.76, 기술 ×2"},
        {"1,2", "기술 ×2"},
    };
    for (const auto& [factors, line] : traits) {
        EXPECT_EQ(JobInfo::Parse(header + "a,A," += factors).front().TraitLine(), line);
    }
    EXPECT_EQ(JobInfo::Parse("id,name\na,A").front().CritFactor(), 1);
    EXPECT_EQ(JobInfo::Parse(header + "a,A,,,,0.25,3").front().CritFactor(), 1.5);

    EXPECT_ERROR(JobInfo::Parse(header), "argument: 직업이 하나도 없다");
    EXPECT_ERROR(JobInfo::Parse(header + "a,A,0,0"), "range: basicDamage");
    EXPECT_ERROR(JobInfo::Parse(header + "a,A,,,,1.5"), "range: critChance");
}

TEST(AdventureState, TheFirstJobInheritsJoblessProgressUnlessItsOwnIsBetter) {
    for (const int ownLevel : {0, 9}) {
        AdventureState state;
        state.Current() = {7, 50};
        state.Progress("knight") = {ownLevel, 3};
        state.SwitchJob("knight");
        EXPECT_EQ(state.Level(), ownLevel == 0 ? 7 : 9);
        EXPECT_EQ(state.Exp(), ownLevel == 0 ? 50 : 3);

        state.SwitchJob("mage");
        EXPECT_EQ(state.Level(), 0);
        EXPECT_EQ(state.Jobs().size(), 1U);
    }
}

TEST(AdventureBalance, ReportsTheFirstBadValueByName) {
    using Changes = std::vector<std::pair<std::string_view, std::string_view>>;
    const std::pair<Changes, std::string_view> cases[] = {
        {{{"monsterBaseHp", "1,000.5"}, {"heroDamagePerLevel", "-1"}, {"eggDropChance", "1"}}, "no error"},
        {{{"bossAttackLimit", "1,000"}}, "format: 밸런스 값이 정수가 아니다: bossAttackLimit = '1,000'"},
        {{{"goldPerMonster", "3000000000"}}, "format: 밸런스 값이 정수가 아니다: goldPerMonster = '3000000000'"},
        {{{"enhanceAttackPerLevel", "x"}, {"monsterBaseHp", "nan"}},
         "format: 밸런스 값이 수가 아니다: monsterBaseHp = 'nan'"},
        {{{"monsterBaseHp", "0"}, {"enhanceAttackPerLevel", "-1"}}, "range: enhanceAttackPerLevel"},
        {{{"skillCooldownBase", "0"}}, "range: skillCooldownBase"},
        {{{"eggDropChance", "1.0000001"}}, "range: eggDropChance"},
        {{{"idleSecondsPerStack", "-1"}, {"dropUpgradeCostBase", "0"}}, "range: costBase"},
        {{{"critUpgradeCostBase", "0"}, {"critUpgradeMaxBonus", "2"}}, "range: maxBonus"},
        {{{"enhanceSuccessChances", "1; -0.1 "}, {"petMaxLevel", "-1"}},
         "format: 강화 성공 확률이 0~1 수가 아니다: '-0.1'"},
        {{{"raidRankRewards", ":5"}}, "format: 레이드 순위 보상 조각이 '순위:장'이 아니다: ':5'"},
        {{{"raidRankRewards", "1-x:3"}}, "format: 레이드 순위 보상이 숫자가 아니다: '1-x:3'"},
        {{{"raidRankRewards", "1:1; 3-2:1"}}, "format: 레이드 순위 보상 범위가 이상하다: '3-2:1'"},
        {{{"raidRankRewards", "0:1"}}, "format: 레이드 순위 보상 범위가 이상하다: '0:1'"},
    };
    for (const auto& [changes, error] : cases) {
        FixtureTables tables;
        for (const auto& [key, value] : changes) {
            tables.SetBalance(key, value);
        }
        EXPECT_ERROR(AdventureBalance::Parse(tables("Balance")), error);
    }
    EXPECT_ERROR(AdventureBalance::Parse("key,value"), "key: 밸런스 키가 없다: stepsBetweenMonsters");
}

TEST(AdventureBalance, BuildsItsListsAndTracks) {
    FixtureTables tables;
    tables.SetBalance("enhanceSuccessChances", "0.5; ;0.25;").SetBalance("moveUpgradeMinSteps", "-1");
    const auto balance = AdventureBalance::Parse(tables("Balance"));
    EXPECT_THAT(balance.EnhanceSuccessChances, testing::ElementsAre(0.5, 0.25));
    EXPECT_EQ(balance.RaidRankRewards.TicketsFor(1), 10);
    EXPECT_TRUE(balance.MoveUpgrade.IsMaxed(0));
    EXPECT_EQ(balance.IdleUpgrade.SecondsPerStack(99), 3);
    EXPECT_EQ(balance.DropUpgrade.Multiplier(99), 2);
    EXPECT_EQ(balance.CritUpgrade.Bonus(99), 0.3);
    EXPECT_EQ(balance.AttackUpgrade.Cost(1), 150);
}

} // namespace Noruk::Core
