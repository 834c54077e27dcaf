#include "core/BattlePetInfo.h"

#include "core/CsvTable.h"
#include "core/EffectColumns.h"
#include "core/L.h"
#include "core/MonsterNames.h"

namespace Noruk::Core {

namespace {

IdMap<EffectColumns> ParsePassives(std::string_view csvText) {
    IdMap<EffectColumns> passives;
    if (csvText.empty()) {
        return passives;
    }
    const CsvTable table = CsvTable::Parse(csvText);
    for (int row = 0; row < table.RowCount(); ++row) {
        if (!table.Get(row, "effect").empty()) {
            const std::string id = table.Get(row, "id");
            passives[id] = {table.GetEnum<PetEffect>(row, "effect"), table.GetDouble(row, "value")};
        }
    }
    return passives;
}

} // namespace

std::vector<BattlePetInfo> BattlePetInfo::Parse(std::string_view csvText, std::string_view passivesCsv,
                                                std::string_view namesCsv) {
    const IdMap<std::string> names = MonsterNames::Parse(namesCsv);
    IdMap<EffectColumns> passives = ParsePassives(passivesCsv);
    const CsvTable table = CsvTable::Parse(csvText);

    std::vector<BattlePetInfo> pets;
    pets.reserve(table.RowCount());
    for (int row = 0; row < table.RowCount(); ++row) {
        const std::string id = table.Get(row, "id");
        const EffectColumns passive = passives[id];
        pets.push_back({
            .Effect = passive.Effect,
            .EffectValue = passive.Value,
            .Id = id,
            .Name = L::T(MonsterNames::Of(names, id, table.Get(row, "name"))),
            .Order = table.GetInt(row, "order"),
            .FootMargin = table.GetInt(row, "footMargin"),
            .HeadMargin = table.GetInt(row, "headMargin"),
        });
    }
    return pets;
}

std::string BattlePetInfo::EggName() const {
    return L::F("{0}의 알", Name);
}

} // namespace Noruk::Core
