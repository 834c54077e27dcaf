// What the game and its panel take for granted of the shipped rule tables. The parsers forgive most of these faults,
// which would then show only as a weapon without a skill or an egg that never drops.

#include "base/Text.h"
#include "core/CsvTable.h"
#include "core/LotteryRules.h"
#include "core/Protocol.h"
#include "session/GameSession.h"
#include "session/PetName.h"
#include "session/SaveJson.h"
#include "support/ShippedTable.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

namespace Noruk::Game {

namespace {

using Core::PetEffect;
using Core::WeaponGrade;
using testing::Contains;
using Testing::ShippedTable;
using testing::UnorderedElementsAreArray;

constexpr WeaponGrade DrawnGrades[] = {WeaponGrade::Common, WeaponGrade::Uncommon, WeaponGrade::Rare, WeaponGrade::Epic,
                                       WeaponGrade::Legendary};

std::vector<std::string> Column(std::string_view tableName, std::string_view column) {
    const Core::CsvTable table = Core::CsvTable::Parse(ShippedTable(tableName));
    std::vector<std::string> cells(table.RowCount());
    for (int row = 0; row < table.RowCount(); ++row) {
        cells[row] = table.Get(row, column);
    }
    return cells;
}

int Syllables(const std::string& name) {
    return Base::Length(name) - static_cast<int>(std::ranges::count(name, ' '));
}

class ShippedRules : public testing::Test {
protected:
    /// An upper bound: every companion and every weapon at its top level, and the best of each in use.
    [[nodiscard]] double MostOf(PetEffect effect) const {
        const auto total = [](const std::vector<double>& values, double share) {
            return std::ranges::max(values) * (1 - share) + std::accumulate(values.begin(), values.end(), 0.0) * share;
        };
        std::vector<double> pets;
        for (const Core::PetInfo& pet : Session.PetBook().All()) {
            pets.push_back(pet.Effect == effect ? Session.PetBook().EffectAt(pet, Session.PetBook().MaxLevel()) : 0);
        }
        std::vector<double> weapons;
        for (const Core::WeaponInfo& weapon : Session.Weapons().All()) {
            weapons.push_back((weapon.MasteryEffect == effect ? weapon.MasteryValue : 0) +
                              (weapon.MasteryEffect2 == effect ? weapon.MasteryValue2 : 0));
        }
        return total(pets, Session.PetCodexShare()) + total(weapons, Session.MasteryShare());
    }

    const GameSession Session{{}, ShippedTable, PetDef::ParseAll(ShippedTable("Pets"))};
};

TEST_F(ShippedRules, NoIdOccursTwice) {
    const std::pair<std::string_view, std::string_view> keys[] = {
        {"Balance", "key"}, {"Jobs", "id"},    {"Monsters", "order"},       {"MonsterNames", "id"},
        {"Skills", "id"},   {"Weapons", "id"}, {"WeaponGrades", "grade"},   {"PetGrades", "grade"},
        {"PetGacha", "id"}, {"Pets", "id"},    {"BattlePetPassives", "id"}, {"BattlePets", "id"},
    };
    for (const auto& [table, column] : keys) {
        std::set<std::string> seen;
        for (const std::string& id : Column(table, column)) {
            EXPECT_TRUE(!id.empty() && seen.insert(id).second) << table << ": '" << id << "'";
        }
    }
}

TEST_F(ShippedRules, MakeNoMoreOfAKindThanASaveKeeps) {
    // Weapon copies, mastery and levels; companions; eggs and battle pets; jobs.
    for (const std::string_view table : {"Weapons", "Pets", "Monsters", "BattlePets", "Jobs"}) {
        EXPECT_LE(static_cast<std::size_t>(Core::CsvTable::Parse(ShippedTable(table)).RowCount()),
                  SaveJson::MostEntries)
            << table;
    }
}

TEST_F(ShippedRules, MakeNoIdOrAbsenceThatASaveCannotHold) {
    const std::pair<std::string_view, std::string_view> ids[] = {
        {"Weapons", "id"}, {"Pets", "id"},        {"BattlePets", "id"},     {"Jobs", "id"},
        {"Heroes", "id"},  {"WeaponSkins", "id"}, {"Monsters", "spriteId"},
    };
    for (const auto& [table, column] : ids) {
        for (const std::string& id : Column(table, column)) {
            EXPECT_LE(id.size(), Core::Protocol::MaxIdLength) << table << ' ' << id;
        }
    }
    EXPECT_LE(Session.OfflineMaxSeconds(), SaveJson::MostUnverifiedSeconds);
}

TEST_F(ShippedRules, NoIdDangles) {
    EXPECT_THAT(Column("Heroes", "id"), UnorderedElementsAreArray(Column("Jobs", "id")));
    EXPECT_THAT(Column("Pets", "id"), UnorderedElementsAreArray(Column("PetGacha", "id")));
    EXPECT_THAT(Column("BattlePetPassives", "id"), UnorderedElementsAreArray(Column("BattlePets", "id")));

    for (const std::string& id : Column("MonsterNames", "id")) {
        EXPECT_THAT(Column("Monsters", id.ends_with('+') ? "bossSpriteId" : "spriteId"), Contains(id));
    }
    for (const Core::SkillInfo& skill : Session.Skills().All()) {
        EXPECT_THAT(Column("Jobs", "id"), Contains(skill.HeroId)) << skill.Id;
        EXPECT_THAT(Column("Weapons", "skillId"), Contains(skill.Id)) << "no weapon carries it";
    }
    for (const Core::WeaponInfo& weapon : Session.Weapons().All()) {
        const Core::SkillInfo* skill = Session.Skills().Find(weapon.SkillId);
        EXPECT_TRUE(skill && skill->HeroId == weapon.HeroId) << weapon.Id << " needs a skill of its own job";
        if (!weapon.SkinId.empty()) {
            EXPECT_THAT(Column("WeaponSkins", "id"), Contains(weapon.SkinId));
        }
    }
}

TEST_F(ShippedRules, EveryJobHasAStarterAndAFullArmory) {
    ASSERT_EQ(Session.Jobs().size(), 3U) << "the raid card has three columns";
    for (const Core::JobInfo& job : Session.Jobs()) {
        SCOPED_TRACE(job.Id);
        EXPECT_NE(Session.Weapons().StarterFor(job.Id), nullptr);
        EXPECT_EQ(Session.Skills().ForHero(job.Id).size(), 6U);
        EXPECT_EQ(Session.Codex().TotalCount(job.Id), 12);
        for (const WeaponGrade grade : DrawnGrades) {
            EXPECT_GE(Session.Codex().TotalCount(job.Id, grade), 2);
        }
        EXPECT_LE(Session.Codex().TotalCount(job.Id, WeaponGrade::Legendary), 4) << "the enhance page has four rows";
    }
}

/// The pet page tells the player that the species of order k drops its egg on stages 2k - 1 and 2k.
TEST_F(ShippedRules, EverySpeciesHasTwoStagesInARowAndItsBattlePet) {
    const Core::MonsterRoster roster = Core::MonsterRoster::Parse(ShippedTable("Monsters"), "");
    ASSERT_EQ(roster.Count(), 2 * std::ssize(Session.BattlePets().All()));
    for (int stage = 1; stage <= roster.Count(); ++stage) {
        const std::string& species = roster.Normal(stage).SpriteId;
        const Core::BattlePetInfo* pet = Session.BattlePets().Find(species);
        ASSERT_NE(pet, nullptr) << species;
        EXPECT_EQ(pet->Order, (stage + 1) / 2) << species;
        EXPECT_TRUE(pet->Effect != PetEffect::None && pet->EffectValue > 0) << species;
        EXPECT_EQ(roster.Boss(stage).SpriteId, species + "+");
    }
}

/// One pet out of reach would keep the draw on sale for ever, with nothing left to win.
TEST_F(ShippedRules, EveryPetAndWeaponCanBeDrawn) {
    EXPECT_EQ(Session.Pet().Id, "Cat");
    for (const Core::PetInfo& pet : Session.PetBook().All()) {
        EXPECT_TRUE(pet.Id == "Cat" ? pet.IsStarter() : Session.PetGacha().Chance(pet.Grade) > 0) << pet.Id;
        EXPECT_NE(PetName(pet.Id), pet.Id) << "it has no name";
    }
    for (const Core::WeaponInfo& weapon : Session.Weapons().All()) {
        EXPECT_TRUE(weapon.IsStarter() || Session.Gacha().Chance(weapon.Grade) > 0) << weapon.Id;
    }
}

TEST_F(ShippedRules, GradesReadAsThePanelSays) {
    const std::string_view chips[] = {"기본", "일반", "고급", "희귀", "영웅", "전설"};
    for (int grade = 0; grade < std::ssize(chips); ++grade) {
        EXPECT_EQ(Session.Gacha().GradeName(static_cast<WeaponGrade>(grade)), chips[grade]);
        EXPECT_EQ(Session.PetGacha().GradeName(static_cast<WeaponGrade>(grade)), chips[grade]);
    }
    const int fusionCost = Session.Codex().FusionCost(WeaponGrade::Common);
    EXPECT_GT(fusionCost, 1);
    for (const WeaponGrade grade : DrawnGrades) {
        EXPECT_EQ(Session.Codex().FusionCost(grade), fusionCost) << "the fusion tooltip names one cost";
    }
}

TEST_F(ShippedRules, NamesFitTheirCards) {
    const auto expectFit = [](const auto& items, int syllables) {
        for (const auto& item : items) {
            EXPECT_TRUE(!item.Name.empty() && Syllables(item.Name) <= syllables) << item.Id << ": " << item.Name;
        }
    };
    expectFit(Session.Jobs(), 3);
    expectFit(Session.Weapons().All(), 12);
    expectFit(Session.BattlePets().All(), 6);
}

TEST_F(ShippedRules, EveryEffectIsUsedAndNoneOutgrowsItsLimit) {
    for (int effect = 1; effect < Core::EffectTotals::EffectCount; ++effect) {
        EXPECT_GT(MostOf(static_cast<PetEffect>(effect)), 0) << "effect " << effect;
    }

    EXPECT_LE(MostOf(PetEffect::BossTime), 60) << "a loaded save would lose its boss timer";
    EXPECT_LE(MostOf(PetEffect::CounterLoss), 1);
    EXPECT_LE(MostOf(PetEffect::IdleSpeed), 1);
    // The back end's cap on stages knows only the walking track, and allows for presses at twice the real limit.
    EXPECT_LE(std::floor(MostOf(PetEffect::Steps)) * 2, Session.Move().Steps(Session.Move().MaxLevel()));

    const PetEffect limited[] = {PetEffect::BossTime, PetEffect::CounterLoss, PetEffect::IdleSpeed, PetEffect::Steps};
    for (const Core::BattlePetInfo& pet : Session.BattlePets().All()) {
        EXPECT_THAT(limited, testing::Not(Contains(pet.Effect))) << pet.Id << ": a passive grows without end";
    }
}

TEST_F(ShippedRules, TheLotteryIsOnAndPrintsNoGold) {
    const Core::LotteryRules lottery = Core::LotteryRules::Parse(ShippedTable("Balance"));
    EXPECT_TRUE(lottery.Enabled());
    EXPECT_LE(lottery.Multiplier(), Core::LotteryRules::NumberCount);
}

} // namespace

} // namespace Noruk::Game
