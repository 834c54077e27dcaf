#include "stage/defs/StageDefinitions.h"

#include "base/Errors.h"
#include "core/IdLookup.h"

#include <tuple>

namespace Noruk::Game {
namespace {

void RequireEffectSheets(const StageDefinitions& definitions) {
    const auto require = [&](std::string_view id) { std::ignore = definitions.Effects.FrameCount(id); };

    require(StageDefinitions::HitSpark);
    for (const HeroDef& hero : definitions.Heroes) {
        require(hero.HitFx);
    }
    for (const auto& [id, visual] : definitions.Skills) {
        for (const FxCue& cue : visual.Cues) {
            require(cue.SheetId);
            if (!cue.MaskSheetId.empty()) {
                require(cue.MaskSheetId);
            }
        }
    }
}

template <class Value>
const Value* Find(const Core::IdMap<Value>& values, std::string_view id) {
    const auto found = values.find(id);
    return found == values.end() ? nullptr : &found->second;
}

} // namespace

StageDefinitions StageDefinitions::Load(const TableLoader& loadTable, SheetLibrary& sheets) {
    StageDefinitions definitions{
        .Heroes = HeroDef::ParseAll(loadTable("Heroes")),
        .Skins = WeaponSkin::ParseAll(loadTable("WeaponSkins"), loadTable("WeaponSkinPoses")),
        .Effects = EffectSheets::Parse(loadTable("Effects"), sheets),
        .MonsterAttacks = MonsterAttackMotion::ParseAll(loadTable("MonsterAttacks")),
    };
    definitions.Skills = SkillVisual::ParseAll(loadTable("Skills"), loadTable("SkillFx"),
                                               [&](std::string_view id) { return definitions.Effects.FrameCount(id); });
    if (definitions.Heroes.empty()) {
        throw Base::ArgumentError("영웅 표가 비어 있다: Heroes");
    }
    RequireEffectSheets(definitions);
    return definitions;
}

const HeroDef& StageDefinitions::HeroOrFirst(std::string_view id) const {
    const HeroDef* hero = Core::FindById(Heroes, id);
    return hero ? *hero : Heroes.front();
}

const WeaponSkin* StageDefinitions::FindSkin(std::string_view id) const {
    return id.empty() ? nullptr : Core::FindById(Skins, id);
}

const SkillVisual* StageDefinitions::FindSkill(std::string_view id) const {
    return Find(Skills, id);
}

const MonsterAttackMotion* StageDefinitions::FindMonsterAttack(std::string_view spriteId) const {
    return Find(MonsterAttacks, spriteId);
}

} // namespace Noruk::Game
