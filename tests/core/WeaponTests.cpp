#include "core/ErrorOf.h"
#include "core/WeaponCodex.h"
#include "core/WeaponEnhance.h"
#include "core/WeaponGacha.h"
#include "core/WeaponMastery.h"
#include "support/FixtureTables.h"
#include "support/ScriptedRandom.h"

#include <gmock/gmock.h>

#include <limits>

namespace Noruk::Core {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Optional;
using testing::Pair;

class Weapons : public testing::Test {
protected:
    const Testing::FixtureTables tables;
    const std::vector<WeaponGradeInfo> grades = WeaponGacha::ParseGrades(tables("WeaponGrades"));
    WeaponBook book{WeaponBook::Parse(tables("Weapons"))};
    const WeaponInfo& stick = *book.Find("stick");
    const WeaponInfo& sword = *book.Find("sword");
    const WeaponInfo& axe = *book.Find("axe");
    const WeaponInfo& wand = *book.Find("wand");
    const WeaponInfo& sunblade = *book.Find("sunblade");
};

TEST_F(Weapons, AreReadWithTheirOptionalColumns) {
    EXPECT_THAT(sunblade, FieldsAre("sunblade", "태양검", "knight", "sunblade", "storm", std::nullopt,
                                    WeaponGrade::Legendary, 0.8, PetEffect::Attack, 0.5, PetEffect::BossTime, 10));
    const auto bare =
        WeaponBook::Parse("id,name,heroId,skinId,skillId,element,grade,masteryEffect\na,A,h,,s,,0,Attack");
    EXPECT_EQ(bare.front().MasteryEffect, PetEffect::None);

    const auto skills = SkillBook::Parse(tables("Skills"));
    EXPECT_EQ(sunblade.ResolveSkill(skills), *skills.Find("storm"));
    EXPECT_EQ(axe.ResolveSkill(skills).value().Element, SkillElement::Fire);
    EXPECT_FALSE(bare.front().ResolveSkill(skills));
}

TEST_F(Weapons, BadTablesAreRefused) {
    EXPECT_ERROR(WeaponBook::Parse("id,name,heroId,skinId,skillId,grade\na"), "key: 열이 없다: element");
    EXPECT_ERROR(WeaponBook(std::vector<WeaponInfo>()), "argument: 무기가 하나도 없다");
    EXPECT_ERROR(WeaponBook(std::vector{sword}), "argument: 처음부터 가진 무기(Starter)가 없다");
    EXPECT_ERROR(WeaponGacha::ParseGrades("grade,name,weight,fusionCost\nRare,R,1,-1"), "range: fusionCost");
    EXPECT_ERROR(WeaponGacha(book.All(), WeaponGacha::ParseGrades("grade,name,weight\nRare,R,-1")),
                 "argument: 등급 무게가 음수다: Rare");
    EXPECT_ERROR(WeaponGacha(book.All(), WeaponGacha::ParseGrades("grade,name,weight\nStarter,S,1\nRare,R,0")),
                 "argument: 상자에서 나올 무기가 없다");
}

TEST_F(Weapons, TheBookKeepsSoundCountsAndNeverTakesTheLastCopy) {
    WeaponBook loaded(book.All(), {{"sword", 9}, {"sword", 3}, {"sword", 0}, {"axe", -1}, {"gone", 2}});
    EXPECT_THAT(loaded.Copies(), ElementsAre(Pair("sword", 3)));
    EXPECT_FALSE(loaded.TakeSpare(sword, 3));
    EXPECT_FALSE(loaded.TakeSpare(sword, -1));
    EXPECT_TRUE(loaded.TakeSpare(sword, 2));
    EXPECT_TRUE(loaded.TakeSpare(wand, 0));

    for (const WeaponInfo* weapon : {&stick, &sword, &axe}) {
        loaded.Grant(*weapon);
        EXPECT_TRUE(loaded.Owns(*weapon));
    }
    EXPECT_THAT(loaded.Copies(), ElementsAre(Pair("axe", 1), Pair("sword", 1)));
    EXPECT_EQ(loaded.StarterFor("mage"), loaded.Find("twig"));
    EXPECT_EQ(loaded.StarterFor("bard"), nullptr);

    constexpr int Most = std::numeric_limits<int>::max();
    EXPECT_EQ(loaded.Add(axe, Most), Most);
    EXPECT_EQ(loaded.TotalCopies(), Most);
}

TEST_F(Weapons, ABoxDrawsAGradeByWeightAndThenAWeaponOfIt) {
    const WeaponGacha gacha(book.All(), grades);
    const struct {
        double gradeRoll, pickRoll;
        std::string_view id;
    } cases[] = {
        {-1, -1, "sword"}, {0.49, 0.5, "axe"}, {0, 1, "wand"}, {0.5, 0, "spear"}, {0.9, 0.5, "orb"}, {1, 7, "sunblade"},
    };
    for (const auto& [gradeRoll, pickRoll, id] : cases) {
        Testing::ScriptedRandom random{gradeRoll, pickRoll};
        EXPECT_EQ(gacha.Roll(random).Id, id);
    }
}

TEST_F(Weapons, GradesThatCannotBeDrawnTakeNoShare) {
    const std::vector few{stick, sword, sunblade};
    const WeaponGacha gacha(
        few, WeaponGacha::ParseGrades("grade,name,weight\nLegendary,L,1\nRare,R,50\nStarter,S,50\nCommon,C,3"));
    EXPECT_THAT(gacha.Grades(), ElementsAre(WeaponGrade::Common, WeaponGrade::Legendary));
    EXPECT_EQ(gacha.Chance(WeaponGrade::Common), 0.75);
    EXPECT_EQ(gacha.Chance(WeaponGrade::Rare), 0);
    EXPECT_EQ(gacha.GradeName(WeaponGrade::Rare), "R");
    EXPECT_EQ(gacha.GradeName(WeaponGrade::Epic), "Epic");
}

TEST_F(Weapons, TheSeededSourceDrawsAtTheStatedOdds) {
    const WeaponGacha gacha(book.All(), grades);
    SeededRandom random(1);
    int axes = 0;
    for (int box = 0; box < 60000; ++box) {
        axes += &gacha.Roll(random) == &axe ? 1 : 0;
    }
    EXPECT_NEAR(axes, 10000, 400);
}

TEST_F(Weapons, TheCodexCountsEachDrawnWeaponOnce) {
    const WeaponCodex codex(book, grades);
    for (const WeaponInfo* weapon : {&stick, &sword, &sword, &wand, &sunblade}) {
        book.Add(*weapon);
    }
    EXPECT_DOUBLE_EQ(codex.DamageBonus(), 0.07);
    EXPECT_EQ(codex.RegisteredCount(), 3);
    EXPECT_EQ(codex.RegisteredCount("knight", WeaponGrade::Common), 1);
    EXPECT_EQ(codex.TotalCount("knight"), 6);
    EXPECT_EQ(codex.TotalCount({}, WeaponGrade::Common), 3);
}

TEST_F(Weapons, FusionDrainsTheLargestPileOfOneJobFirst) {
    WeaponCodex codex(book, grades);
    const WeaponInfo* spear = book.Find("spear");
    book.Add(wand, 9);
    book.Add(axe, 3);
    EXPECT_FALSE(codex.Fuse("mage", WeaponGrade::Common, 0.0)) << "the mage has no Uncommon weapon";
    EXPECT_FALSE(codex.Fuse("knight", WeaponGrade::Common, 0.0)) << "two spares";

    book.Add(sword, 2);
    EXPECT_THAT(codex.Fuse("knight", WeaponGrade::Common, 0.0),
                Optional(FieldsAre(spear, 1, ElementsAre(&axe, &axe, &sword))));
    book.Add(sword, 2);
    book.Add(axe, 2);
    EXPECT_THAT(codex.Fuse("knight", WeaponGrade::Common, 0.0),
                Optional(FieldsAre(spear, 2, ElementsAre(&sword, &sword, &axe))));
    EXPECT_THAT(book.Copies(), ElementsAre(Pair("axe", 2), Pair("spear", 2), Pair("sword", 1), Pair("wand", 9)));

    EXPECT_FALSE(WeaponCodex::NextGrade(WeaponGrade::Starter));
    EXPECT_FALSE(WeaponCodex::NextGrade(WeaponGrade::Legendary));
    EXPECT_FALSE(WeaponCodex(book, {}).HasFusion("knight", WeaponGrade::Common));
}

TEST_F(Weapons, EveryEnhancementTrySpendsASpare) {
    WeaponEnhance enhance({1, 0.5}, 0.1, book.All());
    book.Add(sword, 5);
    book.Add(sunblade);
    EXPECT_FALSE(enhance.TryEnhance(sword, book, 0.0));
    EXPECT_FALSE(enhance.TryEnhance(sunblade, book, 0.0));

    book.Add(sunblade, 4);
    EXPECT_THAT(enhance.TryEnhance(sunblade, book, 0.99), Optional(FieldsAre(&sunblade, true, 0, 1, 1, 3, false)));
    EXPECT_THAT(enhance.TryEnhance(sunblade, book, 0.5), Optional(FieldsAre(&sunblade, false, 1, 1, 0.5, 2, false)));
    EXPECT_THAT(enhance.TryEnhance(sunblade, book, 0.49), Optional(FieldsAre(&sunblade, true, 1, 2, 0.5, 1, true)));
    EXPECT_DOUBLE_EQ(enhance.AttackOf(sunblade), 0.96);

    Testing::ScriptedRandom random;
    EXPECT_FALSE(enhance.TryEnhance(sunblade, book, random));
    EXPECT_EQ(random.Taken(), 1);
    EXPECT_EQ(book.SpareOf(sunblade), 1);
}

TEST_F(Weapons, SavedEnhancementAndMasteryAreCutToWhatIsPossible) {
    EXPECT_THAT(WeaponEnhance({1, 1}, 0.1, book.All(), {{"sunblade", 9}, {"sword", 1}, {"gone", 1}}).Entries(),
                ElementsAre(Pair("sunblade", 2)));
    EXPECT_THAT(WeaponMastery(book.All(), {{"stick", 999}, {"axe", -1}, {"gone", 1}}, 5, 10, 1.25).Entries(),
                ElementsAre(Pair("stick", 82)));
}

TEST_F(Weapons, MasteryClimbsItsCurveAndSharesItsEffects) {
    WeaponMastery mastery(book.All(), {}, 5, 10, 1.25); // 10, 22, 38, 58, 82
    EXPECT_EQ(mastery.AddExp(sword, 9), 0);
    EXPECT_EQ(mastery.AddExp(sword, -5), 0);
    EXPECT_EQ(mastery.AddExp(sword, 13), 2);
    EXPECT_EQ(mastery.AddExp(sword, 3), 0);
    EXPECT_THAT(mastery.Progress(sword), FieldsAre(3, 16));

    EXPECT_EQ(mastery.AddExp(sunblade, std::numeric_limits<std::int64_t>::max()), 5);
    EXPECT_EQ(mastery.AddExp(sunblade, 1), 0);
    EXPECT_EQ(mastery.ExpOf(sunblade), 82);
    EXPECT_THAT(mastery.Progress(sunblade), FieldsAre(0, 0));

    const EffectTotals bonus = mastery.Bonus(&sword, 0.5);
    EXPECT_DOUBLE_EQ(bonus.Total(PetEffect::Attack), 0.04 + 0.25);
    EXPECT_EQ(bonus.BossTimeBonus(), 5);

    WeaponMastery off(book.All(), {{"sword", 50}}, 0, 10, 1.25);
    EXPECT_EQ(off.AddExp(sword, 99), 0);
    EXPECT_EQ(off.Bonus(&sword, 1), EffectTotals());
}

} // namespace Noruk::Core
