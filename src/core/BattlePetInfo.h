#pragma once

#include "core/PetEffect.h"

#include <string>
#include <string_view>
#include <vector>

namespace Noruk::Core {

/// A monster species that hatches from an egg and fights beside the hero.
struct BattlePetInfo {
    PetEffect Effect = PetEffect::None; ///< The passive.
    double EffectValue = 0;             ///< At level 1.
    std::string Id;                     ///< As MonsterInfo::Species.
    std::string Name;
    int Order = 0; ///< Higher orders hit harder.
    int FootMargin = 0;
    int HeadMargin = 0;

    /// Reads the tables "BattlePets", "BattlePetPassives" and "MonsterNames"; the last two may be empty texts.
    [[nodiscard]] static std::vector<BattlePetInfo> Parse(std::string_view csvText, std::string_view passivesCsv = {},
                                                          std::string_view namesCsv = {});

    [[nodiscard]] std::string EggName() const;
    [[nodiscard]] std::string Sheet() const { return "Sheets/BattlePets/" + Id; }
    [[nodiscard]] std::string AttackSheet() const { return Sheet() + "_attack"; }
};

} // namespace Noruk::Core
