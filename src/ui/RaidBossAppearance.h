#pragma once

#include "core/MonsterInfo.h"

/// The raid boss looks the same every day, whichever stage's boss lends it its numbers.
namespace Noruk::Game::RaidBossAppearance {

/// One shared instance, named in the language in use when it is first asked for.
[[nodiscard]] const Core::MonsterInfo& Boss();

} // namespace Noruk::Game::RaidBossAppearance
