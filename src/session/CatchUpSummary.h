#pragma once

#include <cstdint>

namespace Noruk::Game {

/// What the hero did while the player was away.
struct CatchUpSummary {
    std::int64_t Gold = 0; ///< One for each idle press.
    std::int64_t KillGold = 0;
    std::int64_t GoldLost = 0;
    int Boxes = 0;
    std::int64_t Kills = 0;
    int StageBefore = 0;
    int StageAfter = 0;
    int Eggs = 0;
    int Hatched = 0;
};

} // namespace Noruk::Game
