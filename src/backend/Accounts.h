#pragma once

#include "backend/Call.h"
#include "backend/Passwords.h"
#include "backend/SlowLane.h"
#include "backend/Throttle.h"

namespace Noruk::Backend {

class AccessTokens;
class Database;

/// Players, and the two ways to prove that one is a player: the secret of a device that has signed in before, or a
/// username and password, which adds the device. A device makes up its own secret, so repeating a sign-in is harmless.
class Accounts {
public:
    Accounts(Database& database, const AccessTokens& tokens, PasswordCost cost);

    Json SignInWithDevice(const Call& call);
    SlowWork SignInWithPassword(const Call& call);
    SlowWork Link(const Call& call);
    Json Rename(const Call& call);
    Json Info(const Call& call) { return Describe(call.Player); }

private:
    Json Describe(const std::string& player);
    Json SignedIn(const std::string& player, std::int64_t now);
    std::optional<std::string> OwnerOf(const std::string& device);
    void AddDevice(const std::string& device, const std::string& player);
    void CheckLinkable(const std::string& player, const std::string& username);

    Database& _database;
    const AccessTokens& _tokens;
    PasswordCost _cost;
    Throttle _signInsBySource; ///< By username and address together.
    Throttle _signInsByUsername;
    Throttle _linksByPlayer;
};

} // namespace Noruk::Backend
