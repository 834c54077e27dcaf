#pragma once

#include <optional>
#include <string>

namespace Noruk::Game {

/// What the account card shows: who is playing, where the save goes, and which prompts are on offer.
struct AccountSnapshot {
    std::optional<std::string> Nickname;
    std::optional<std::string> Username; ///< None for a player who has not signed up.
    std::string SaveStatus;              ///< One translated line.
    bool CanRename = false;
    bool CanSignUp = false;
    bool CanSignIn = false;

    [[nodiscard]] bool operator==(const AccountSnapshot&) const = default;
};

} // namespace Noruk::Game
