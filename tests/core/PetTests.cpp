#include "core/AdventureBalance.h"
#include "core/ErrorOf.h"
#include "core/PetBonus.h"
#include "core/PetGacha.h"
#include "core/WeaponGacha.h"
#include "support/FixtureTables.h"
#include "support/ScriptedRandom.h"

#include <gmock/gmock.h>

#include <limits>

namespace Noruk::Core {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Optional;
using testing::Pair;

class Pets : public testing::Test {
protected:
    [[nodiscard]] BattlePetBook BattlePets(const SavedBattlePets& saved) const {
        return balance.NewBattlePetBook(
            BattlePetInfo::Parse(tables("BattlePets"), tables("BattlePetPassives"), "id,name\nbat,꼬마"), saved);
    }

    const Testing::FixtureTables tables;
    const AdventureBalance balance = AdventureBalance::Parse(tables("Balance"));
    const std::vector<PetInfo> pets = PetBook::Parse(tables("PetGacha"));
    const std::vector<WeaponGradeInfo> grades = WeaponGacha::ParseGrades(tables("PetGrades"));
};

TEST(EffectTotals, SourcesAddUpBeforeTheyBecomeMultipliers) {
    EffectTotals part;
    part.Add(PetEffect::Attack, 0.125);
    part.Add(PetEffect::CounterLoss, 0.75);
    part.Add(PetEffect::Steps, 0.99999999995);
    part.Add(PetEffect::None, 1);
    const auto sum = EffectTotals::Sum({part, {}, part});
    EXPECT_EQ(sum.AttackMultiplier(), 1.25);
    EXPECT_EQ(sum.CounterLossMultiplier(), 0);
    EXPECT_EQ(sum.StepsReduction(), 2);
    EXPECT_EQ(sum.Total(PetEffect::None), 0);
}

TEST_F(Pets, CopiesAreLevelsUpToTheCap) {
    PetBook book = balance.NewPetBook(pets, {{"Dog", 7}, {"Bird", 0}, {"Gone", 1}});
    EXPECT_EQ(book.LevelOf("Cat"), 1);
    EXPECT_EQ(book.LevelOf("Dog"), 5);
    EXPECT_EQ(book.LevelOf("Bird"), 0);
    EXPECT_FALSE(book.Owns("Gone"));
    EXPECT_EQ(book.TotalCopies(), 7);
    EXPECT_EQ(book.Add(book.FirstStarter()), 1);
    EXPECT_EQ(book.RegisteredCount(), 1);

    book.Add(*book.Find("Bird"), 5);
    book.Add(*book.Find("Ghost"), 4);
    EXPECT_FALSE(book.AllMaxed());
    book.Add(*book.Find("Ghost"));
    EXPECT_TRUE(book.AllMaxed());

    const PetBook uncapped(pets, {{"Dog", 7}, {"Bird", 7}, {"Ghost", 7}}, 0.5, 0);
    EXPECT_EQ(uncapped.LevelOf("Dog"), 7);
    EXPECT_FALSE(uncapped.IsMaxed("Dog") || uncapped.AllMaxed());
}

TEST_F(Pets, TheCompanionCountsInFullAndTheOthersAtTheShare) {
    const auto bonus = PetBonus::From(balance.NewPetBook(pets, {{"Dog", 3}, {"Bird", 1}}), "Dog", 0.25);
    EXPECT_DOUBLE_EQ(bonus.AttackMultiplier(), 1.2);
    EXPECT_DOUBLE_EQ(bonus.KillGoldMultiplier(), 1.05);
    EXPECT_EQ(bonus.IdleSpeedMultiplier(), 1);
}

TEST_F(Pets, ADrawIsPaidBeforeItRolls) {
    const PetGacha gacha(pets, grades, 1000, 2);
    Testing::ScriptedRandom random{0.74, 0.5};
    std::int64_t spent = 0;
    EXPECT_EQ(gacha.TryRoll(random, 3999, spent, 2), nullptr);
    EXPECT_EQ(random.Taken(), 0);
    EXPECT_EQ(gacha.TryRoll(random, 4000, spent, 2), &pets[2]);
    EXPECT_EQ(spent, 4000);
    EXPECT_EQ(gacha.Roll(0.75, 0).Id, "Ghost");
}

TEST_F(Pets, BadTablesAreRefused) {
    EXPECT_ERROR(balance.NewPetBook({pets[1]}, {}), "argument: 처음부터 가진 펫(Starter)이 없다");
    EXPECT_ERROR(PetGacha(std::span(pets).first(1), grades, 1, 1), "argument: 뽑기에서 나올 펫이 없다");
    EXPECT_ERROR(PetGacha(pets, grades, -1, 0), "range: cost");
    const WeaponGradeInfo negative[] = {{.Grade = WeaponGrade::Common, .Name = "커먼", .Weight = -1}};
    EXPECT_ERROR(PetGacha(pets, negative, 1, 0.5), "range: costGrowth");
    EXPECT_ERROR(PetGacha(pets, negative, 1, 1), "argument: 등급 무게가 음수다: Common");
    EXPECT_ERROR(BattlePetBook({}, {}, {.HatchPresses = 0}), "range: hatchPresses");
}

TEST_F(Pets, BattlePetsGrowWithOrderAndLevel) {
    BattlePetBook book = BattlePets({.Levels = {{"bat", 4}, {"golem", 1}}});
    EXPECT_EQ(book.Find("bat")->EggName(), "꼬마의 알");
    EXPECT_DOUBLE_EQ(book.PowerOf("bat"), 0.52);
    EXPECT_DOUBLE_EQ(book.Passives().ExpMultiplier(), 1.65);
    EXPECT_EQ(book.PowerOf("slime"), 0);
    EXPECT_EQ(book.IndexOf("golem"), -1);

    book.Grant(*book.Find("bat"));
    EXPECT_EQ(book.Version(), 0);
    book.Grant(*book.Find("slime"));
    EXPECT_EQ(book.Version(), 1);
    EXPECT_EQ(book.PowerOf("slime"), 0.2);
    EXPECT_EQ(book.CodexBonus(), 0.1);
}

TEST_F(Pets, EggsHatchOneAtATimeLowestLevelFirst) {
    BattlePetBook book = BattlePets({.Levels = {{"slime", 1}}});
    const BattlePetInfo* slime = book.Find("slime");
    const BattlePetInfo* bat = book.Find("bat");
    EXPECT_FALSE(book.Advance(500));

    book.AddEgg(*slime, 2);
    EXPECT_FALSE(book.Advance(99));
    book.AddEgg(*bat);
    EXPECT_EQ(book.Incubating(), slime) << "a new egg waits";
    EXPECT_EQ(book.Version(), 2);

    EXPECT_THAT(book.Advance(11), Optional(FieldsAre(slime, 2)));
    EXPECT_EQ(book.IncubationProgress(), 0.1);
    EXPECT_THAT(book.Advance(std::numeric_limits<int>::max()), Optional(FieldsAre(bat, 1)));
    EXPECT_EQ(book.IncubationPresses(), 99);
    EXPECT_THAT(book.Eggs(), ElementsAre(Pair("slime", 1)));

    EXPECT_THAT(book.Advance(50), Optional(FieldsAre(slime, 3)));
    EXPECT_EQ(book.Incubating(), nullptr);
    EXPECT_EQ(book.IncubationPresses(), 0);
    EXPECT_EQ(book.Version(), 5);
}

TEST_F(Pets, ASavedIncubationNeedsItsEgg) {
    const IdEntries<int> eggs{{"bat", 1}, {"slime", 1}};
    const BattlePetBook kept = BattlePets({.Eggs = eggs, .IncubatingId = "bat", .IncubationPresses = 500});
    EXPECT_EQ(kept.Incubating(), kept.Find("bat"));
    EXPECT_EQ(kept.IncubationPresses(), 99);

    const BattlePetBook dropped = BattlePets({.Eggs = eggs, .IncubatingId = "golem", .IncubationPresses = 50});
    EXPECT_EQ(dropped.Incubating(), dropped.Find("slime"));
    EXPECT_EQ(dropped.IncubationPresses(), 0);
}

} // namespace Noruk::Core
