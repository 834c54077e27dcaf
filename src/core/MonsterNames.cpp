#include "core/MonsterNames.h"

#include "core/CsvTable.h"

namespace Noruk::Core::MonsterNames {

IdMap<std::string> Parse(std::string_view csvText) {
    IdMap<std::string> names;
    if (csvText.empty()) {
        return names;
    }
    const CsvTable table = CsvTable::Parse(csvText);
    for (int row = 0; row < table.RowCount(); ++row) {
        const std::string id = table.Get(row, "id");
        const std::string name = table.Get(row, "name");
        if (!id.empty() && !name.empty()) {
            names[id] = name;
        }
    }
    return names;
}

std::string Of(const IdMap<std::string>& names, std::string_view spriteId, std::string_view fallback) {
    const auto found = names.find(spriteId);
    return found == names.end() ? std::string(fallback) : found->second;
}

} // namespace Noruk::Core::MonsterNames
