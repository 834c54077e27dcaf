#include "sheets/ShippedArt.h"
#include "ui/RaidBossAppearance.h"

#include <algorithm>
#include <set>

namespace Noruk::Sheets {
namespace {

class ShippedCreatureArt : public ShippedArt {
protected:
    /// The empty image rows above the highest point that the figure reaches in any frame.
    static int HeadMargin(const Sheet& sheet) {
        int rows = sheet.Frames.front().Height();
        for (const Picture& frame : sheet.Frames) {
            rows = std::min(rows, frame.GetMargins().value().Top);
        }
        return rows * ImageScale;
    }

    /// One pair of margins serves both strips, so frames of another size would make the health bar jump.
    static void ExpectFighter(const std::string& path, int footMargin, int headMargin) {
        const Sheet idle = Paint(path);
        ExpectStanding(path, footMargin);
        ExpectStanding(path + "_attack", footMargin);
        ExpectSameFrames(path + "_attack", idle);
        EXPECT_EQ(HeadMargin(idle), headMargin) << path;
    }
};

TEST_F(ShippedCreatureArt, MonstersAndBossesFitTheirMargins) {
    const auto monsters = Table("Monsters");
    for (int row = 0; row < monsters.RowCount(); ++row) {
        ExpectFighter("Monsters/" + monsters.Get(row, "spriteId"), monsters.GetInt(row, "footMargin"),
                      monsters.GetInt(row, "headMargin"));
        ExpectFighter("Monsters/" + monsters.Get(row, "bossSpriteId"), monsters.GetInt(row, "bossFootMargin"),
                      monsters.GetInt(row, "bossHeadMargin"));
    }
}

TEST_F(ShippedCreatureArt, TheRaidBossFitsItsMargins) {
    const Core::MonsterInfo& boss = Game::RaidBossAppearance::Boss();
    const std::string path = "Monsters/" + boss.SpriteId;
    ExpectStanding(path, boss.FootMargin);
    EXPECT_NEAR(HeadMargin(Paint(path)), boss.HeadMargin, ImageScale - 1);
}

TEST_F(ShippedCreatureArt, PetsFitTheirMargins) {
    const auto pets = Table("Pets");
    for (int row = 0; row < pets.RowCount(); ++row) {
        ExpectStanding("Pets/" + pets.Get(row, "id"), pets.GetInt(row, "footMargin"));
    }
    const auto hatchlings = Table("BattlePets");
    for (int row = 0; row < hatchlings.RowCount(); ++row) {
        ExpectFighter("BattlePets/" + hatchlings.Get(row, "id"), hatchlings.GetInt(row, "footMargin"),
                      hatchlings.GetInt(row, "headMargin"));
    }
}

TEST_F(ShippedCreatureArt, AttacksShowEveryDrawnPoseInTime) {
    constexpr double MillisecondsPerSecond = 1000;
    const auto attacks = Table("MonsterAttacks");
    for (int row = 0; row < attacks.RowCount(); ++row) {
        const std::string id = attacks.Get(row, "id");
        SCOPED_TRACE(id);
        std::set<std::size_t> poses;
        int lastStart = -1;
        for (const std::string& sample : Split(attacks.Get(row, "samples"), ';')) {
            const auto fields = Split(sample, ':');
            const int start = std::stoi(fields.at(0));
            EXPECT_GT(start, lastStart);
            lastStart = start;
            poses.insert(std::stoul(fields.at(1)));
        }
        const std::size_t frameCount = Paint("Monsters/" + id + "_attack").Frames.size();
        ASSERT_EQ(poses.size(), frameCount);
        EXPECT_LT(*poses.rbegin(), frameCount);
        EXPECT_LT(lastStart / MillisecondsPerSecond, attacks.GetDouble(row, "duration"));
        EXPECT_LT(attacks.GetDouble(row, "impact"), attacks.GetDouble(row, "duration"));
    }
}

} // namespace
} // namespace Noruk::Sheets
