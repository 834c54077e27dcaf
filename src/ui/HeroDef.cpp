#include "ui/HeroDef.h"

#include "core/CsvTable.h"
#include "core/L.h"

namespace Noruk::Game {

std::vector<HeroDef> HeroDef::ParseAll(std::string_view csvText) {
    const auto table = Core::CsvTable::Parse(csvText);
    std::vector<HeroDef> heroes;
    heroes.reserve(table.RowCount());
    for (int row = 0; row < table.RowCount(); ++row) {
        heroes.push_back({
            .Id = table.Get(row, "id"),
            .Name = L::T(table.Get(row, "name")),
            .WalkFps = static_cast<float>(table.GetDouble(row, "walkFps")),
            .AttackFps = static_cast<float>(table.GetDouble(row, "attackFps")),
            .IdleFootMargin = table.GetInt(row, "idleFootMargin"),
            .WalkFootMargin = table.GetInt(row, "walkFootMargin"),
            .AttackFootMargin = table.GetInt(row, "attackFootMargin"),
            .HitFx = table.Get(row, "hitFx"),
            .HitFxSeconds = static_cast<float>(table.GetDouble(row, "hitFxSeconds")),
        });
    }
    return heroes;
}

} // namespace Noruk::Game
