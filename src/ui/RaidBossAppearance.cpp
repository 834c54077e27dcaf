#include "ui/RaidBossAppearance.h"

#include "core/L.h"

namespace Noruk::Game::RaidBossAppearance {

const Core::MonsterInfo& Boss() {
    static const Core::MonsterInfo boss{.SpriteId = "raid_obsidian_sovereign",
                                        .Name = L::T("흑요석 기사"),
                                        .IsElite = true,
                                        .FootMargin = 4,
                                        .HeadMargin = 9};
    return boss;
}

} // namespace Noruk::Game::RaidBossAppearance
