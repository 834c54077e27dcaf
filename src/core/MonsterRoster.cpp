#include "core/MonsterRoster.h"

#include "core/CheckRange.h"
#include "core/CsvTable.h"
#include "core/L.h"
#include "core/MonsterNames.h"

#include <map>

namespace Noruk::Core {

namespace {

/// A row of "Monsters" describes two monsters, in two sets of columns.
struct MonsterColumns {
    bool IsElite;
    std::string_view SpriteId, Name, FootMargin, HeadMargin;
};

constexpr MonsterColumns FieldColumns{false, "spriteId", "name", "footMargin", "headMargin"};
constexpr MonsterColumns BossColumns{true, "bossSpriteId", "bossName", "bossFootMargin", "bossHeadMargin"};

MonsterInfo ReadMonster(const CsvTable& table, int row, const MonsterColumns& columns,
                        const IdMap<std::string>& names) {
    const std::string spriteId = table.Get(row, columns.SpriteId);
    return {
        .SpriteId = spriteId,
        .Name = L::T(MonsterNames::Of(names, spriteId, table.Get(row, columns.Name))),
        .IsElite = columns.IsElite,
        .FootMargin = table.GetInt(row, columns.FootMargin),
        .HeadMargin = table.GetInt(row, columns.HeadMargin),
    };
}

} // namespace

MonsterRoster::MonsterRoster(std::vector<StageMonsters> stages) : _stages(std::move(stages)) {
    if (_stages.empty()) {
        throw Base::ArgumentError("스테이지가 하나도 없다");
    }
}

MonsterRoster MonsterRoster::Parse(std::string_view csvText, std::string_view namesCsv) {
    const CsvTable table = CsvTable::Parse(csvText);
    const IdMap<std::string> names = MonsterNames::Parse(namesCsv);

    std::multimap<int, StageMonsters> byOrder; // Equal orders keep the table's order.
    for (int row = 0; row < table.RowCount(); ++row) {
        MonsterInfo normal = ReadMonster(table, row, FieldColumns, names);
        MonsterInfo boss = ReadMonster(table, row, BossColumns, names);
        const int order = table.GetInt(row, "order");
        byOrder.emplace(order, StageMonsters{std::move(normal), std::move(boss)});
    }

    std::vector<StageMonsters> stages;
    stages.reserve(byOrder.size());
    for (auto& [order, monsters] : byOrder) {
        stages.push_back(std::move(monsters));
    }
    return MonsterRoster(std::move(stages));
}

const StageMonsters& MonsterRoster::At(int stage) const {
    CheckRange(stage >= 1, "stage");
    return _stages[static_cast<std::size_t>((stage - 1) % Count())];
}

} // namespace Noruk::Core
