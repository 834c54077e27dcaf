#pragma once

#include "core/MonsterInfo.h"

#include <string_view>

/// The raid boss looks the same every day, whichever stage's boss lends it its numbers.
namespace Noruk::Game::RaidBossAppearance {

inline constexpr std::string_view Sheet = "Sheets/Monsters/raid_obsidian_sovereign";

/// One shared instance, named in the language in use when it is first asked for.
[[nodiscard]] const Core::MonsterInfo& Boss();

} // namespace Noruk::Game::RaidBossAppearance
