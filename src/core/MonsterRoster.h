#pragma once

#include "core/MonsterInfo.h"

#include <string_view>
#include <vector>

namespace Noruk::Core {

struct StageMonsters {
    MonsterInfo Normal;
    MonsterInfo Boss;
};

/// Which monsters live on which stage; past the end of the table it starts over. Stages count from 1.
/// The monsters keep their addresses as long as the roster lives.
class MonsterRoster {
public:
    /// Needs at least one stage.
    explicit MonsterRoster(std::vector<StageMonsters> stages);

    /// Reads the tables "Monsters" and "MonsterNames".
    [[nodiscard]] static MonsterRoster Parse(std::string_view csvText, std::string_view namesCsv = {});

    [[nodiscard]] int Count() const { return static_cast<int>(_stages.size()); }
    [[nodiscard]] const MonsterInfo& Normal(int stage) const { return At(stage).Normal; }
    [[nodiscard]] const MonsterInfo& Boss(int stage) const { return At(stage).Boss; }

private:
    [[nodiscard]] const StageMonsters& At(int stage) const;

    std::vector<StageMonsters> _stages;
};

} // namespace Noruk::Core
