#pragma once

#include <string>
#include <vector>

namespace Noruk::Game {

/// What the rewards of one mail came to.
struct MailGrant {
    std::vector<std::string> Lines; ///< One for each reward that was granted.
    int Skipped = 0;                ///< Rewards of a kind or an id that this version does not know.
    bool WeaponEquipped = false;
    bool PetChanged = false;
};

} // namespace Noruk::Game
