#include "session/PetDef.h"

#include "core/CsvTable.h"

namespace Noruk::Game {

std::vector<PetDef> PetDef::ParseAll(std::string_view csvText) {
    const auto table = Core::CsvTable::Parse(csvText);
    std::vector<PetDef> pets;
    pets.reserve(static_cast<std::size_t>(table.RowCount()));
    for (int row = 0; row < table.RowCount(); ++row) {
        pets.push_back({.Id = table.Get(row, "id"), .FootMargin = table.GetInt(row, "footMargin")});
    }
    return pets;
}

} // namespace Noruk::Game
