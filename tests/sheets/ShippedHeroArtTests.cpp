#include "sheets/ShippedArt.h"

#include <fmt/core.h>

#include <set>

namespace Noruk::Sheets {
namespace {

/// By sprite kind, the sheet that a skin stands in for.
std::map<std::string, std::string> SheetsOfHero(const std::string& hero, const Core::CsvTable& skills) {
    std::map<std::string, std::string> sheets;
    for (const char* kind : {"idle", "walk", "attack"}) {
        sheets[kind] = fmt::format("Heroes/{}_{}", hero, kind);
    }
    for (int row = 0; row < skills.RowCount(); ++row) {
        if (const std::string motion = skills.Get(row, "motionId"); motion.starts_with(hero + "_")) {
            sheets[motion.substr(hero.size() + 1)] = "Motions/" + motion;
        }
    }
    return sheets;
}

TEST_F(ShippedArt, HeroesStandOnTheGroundInEveryMotion) {
    const auto heroes = Table("Heroes");
    for (int row = 0; row < heroes.RowCount(); ++row) {
        for (const std::string kind : {"idle", "walk", "attack"}) {
            const std::string path = fmt::format("Heroes/{}_{}", heroes.Get(row, "id"), kind);
            ExpectStanding(path, heroes.GetInt(row, kind + "FootMargin"));
        }
    }
    const auto skills = Table("Skills");
    for (int row = 0; row < skills.RowCount(); ++row) {
        const std::string path = "Motions/" + skills.Get(row, "motionId");
        ExpectStanding(path, skills.GetInt(row, "motionFootMargin"));
        const std::size_t frameCount = Paint(path).Frames.size();
        for (const std::string& frame : Split(skills.Get(row, "playback"), '|')) {
            EXPECT_LT(std::stoul(frame), frameCount) << skills.Get(row, "id");
        }
    }
}

TEST_F(ShippedArt, EveryWeaponHasAnIconAndAnySkinIsForItsHero) {
    std::set<std::pair<std::string, std::string>> known;
    const auto skins = Table("WeaponSkins");
    for (int row = 0; row < skins.RowCount(); ++row) {
        known.emplace(skins.Get(row, "id"), skins.Get(row, "heroId"));
    }
    const auto weapons = Table("Weapons");
    for (int row = 0; row < weapons.RowCount(); ++row) {
        const std::string id = weapons.Get(row, "id");
        const std::string skin = weapons.Get(row, "skinId");
        EXPECT_TRUE(Paint("WeaponIcons/" + id).Frames.front().GetMargins()) << id;
        EXPECT_TRUE(skin.empty() || known.contains({skin, weapons.Get(row, "heroId")})) << id;
    }
}

TEST_F(ShippedArt, SkinsHaveEveryLayerOfEveryMotion) {
    const auto skills = Table("Skills");
    const auto skins = Table("WeaponSkins");
    for (int row = 0; row < skins.RowCount(); ++row) {
        const std::string hero = skins.Get(row, "heroId");
        const std::string glow = skins.Get(row, "glow");
        for (const auto& [kind, path] : SheetsOfHero(hero, skills)) {
            const Sheet body = Paint(path);
            const std::string weapon = fmt::format("Skins/{}_{}", skins.Get(row, "id"), kind);
            ExpectSameFrames(fmt::format("Skins/{}_{}_bare", hero, kind), body);
            ExpectSameFrames(weapon, body);
            if (kind == "attack") {
                ExpectSameFrames(weapon + "_slash", body);
            }
            if (glow != "None") {
                ExpectSameFrames(weapon + "_aura", body);
            }
            if (glow == "Pulse" || glow == "Embers") {
                ExpectSameFrames(weapon + "_aura2", body);
            }
        }
    }
}

TEST_F(ShippedArt, SkinPosesFollowTheDrawings) {
    std::vector<Sheet> sheets;
    for (const std::string& path : Art().SheetPaths()) {
        sheets.push_back(Paint(path));
    }
    EXPECT_TRUE(Testing::ShippedTable("WeaponSkinPoses") == PoseTable(sheets))
        << "Run: noruk-sheets art --poses Resources/Data/WeaponSkinPoses.csv";
}

} // namespace
} // namespace Noruk::Sheets
