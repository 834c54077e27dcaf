#pragma once

#include "core/IdMap.h"
#include "session/TableLoader.h"
#include "stage/defs/MonsterAttackMotion.h"
#include "stage/defs/SkillVisual.h"
#include "stage/defs/WeaponSkin.h"
#include "ui/EffectSheets.h"
#include "ui/HeroDef.h"

#include <string>
#include <string_view>
#include <vector>

namespace Noruk::Game {

/// Everything that the tables say about how the fight looks. Loaded once at start-up; it must outlive the stage.
struct StageDefinitions {
    /// The effect of a battle pet's hit, which "Effects" must list.
    static constexpr std::string_view HitSpark = "fx_hitSpark";

    std::vector<HeroDef> Heroes; ///< never empty
    std::vector<WeaponSkin> Skins;
    EffectSheets Effects;
    Core::IdMap<SkillVisual> Skills;
    Core::IdMap<MonsterAttackMotion> MonsterAttacks;

    /// Reads "Heroes", "WeaponSkins", "WeaponSkinPoses", "Effects", "Skills", "SkillFx" and "MonsterAttacks" through
    /// `loadTable`. Throws for bad data, and for any effect sheet that is named but has no row in "Effects", so that
    /// nothing can throw in the middle of play. It loads no picture; the library must outlive the result.
    [[nodiscard]] static StageDefinitions Load(const TableLoader& loadTable, SheetLibrary& sheets);

    /// The first hero stands in for an unknown id.
    [[nodiscard]] const HeroDef& HeroOrFirst(std::string_view id) const;

    /// Each is null when there is none.
    [[nodiscard]] const WeaponSkin* FindSkin(std::string_view id) const;
    [[nodiscard]] const SkillVisual* FindSkill(std::string_view id) const;
    [[nodiscard]] const MonsterAttackMotion* FindMonsterAttack(std::string_view spriteId) const;
};

} // namespace Noruk::Game
