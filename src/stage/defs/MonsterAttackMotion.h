#pragma once

#include "core/IdMap.h"

#include <string_view>
#include <vector>

namespace Noruk::Game {

/// The path of one monster's counter-strike, a row of "MonsterAttacks". Times are seconds from the attack's start.
struct MonsterAttackMotion {
    struct Key {
        float Time = 0;
        int Pose = 0; ///< a frame of the monster's attack strip
        int X = 0;    ///< pixels to the right of where it stands
        int Y = 0;    ///< pixels above the ground
    };

    std::vector<Key> Keys; ///< never empty
    float Duration = 0;
    float Impact = 0;

    /// By the monster's sprite id.
    [[nodiscard]] static Core::IdMap<MonsterAttackMotion> ParseAll(std::string_view csvText);

    /// The latest key that has begun, or else the first.
    [[nodiscard]] const Key& Sample(float seconds) const;
};

} // namespace Noruk::Game
