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
///
/// A source address makes new players no faster than a room full of people would, so that the limits on each player
/// hold for the address too. Failed sign-ins are counted by username and address, and by username alone; a machine
/// that has shown the password before brings the proof it was given then, and its failures are counted by that proof in
/// place of the username's, which a crowd of strangers may have spent. Nothing is counted for a try whose password was
/// not checked.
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
    /// With a new proof for the machine that has just shown the password.
    Json Proven(Json answer);
    std::optional<std::string> OwnerOf(const std::string& device);
    void AddDevice(const std::string& device, const std::string& player);
    void CheckLinkable(const std::string& player, const std::string& username);

    Database& _database;
    const AccessTokens& _tokens;
    PasswordCost _cost;
    Throttle _newPlayersBySource;
    Throttle _signInsBySource; ///< By username and address together.
    Throttle _signInsByUsername;
    Throttle _signInsByProof;
    Throttle _linksByPlayer;
};

} // namespace Noruk::Backend
