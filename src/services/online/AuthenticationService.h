#pragma once

#include "engine/Task.h"

#include <string>

namespace Noruk::Game {

class OnlineSession;
class SignInStore;

struct PlayerInfo {
    std::string Username; ///< Empty for a player who is only anonymous.
};

/// Says who is playing. The device keeps one sign-in, which survives signing out and restarting; the access token is
/// renewed behind the scenes. Every task fails with a ServiceError.
class AuthenticationService {
public:
    AuthenticationService(OnlineSession& session, SignInStore& store) : _session(session), _store(store) {}

    [[nodiscard]] bool IsSignedIn() const;

    /// The next three are empty while nobody is signed in.
    [[nodiscard]] const std::string& PlayerId() const;
    /// With its "#" suffix.
    [[nodiscard]] const std::string& PlayerName() const;
    /// A JSON Web Token whose `iat` is the back end's time of issue.
    [[nodiscard]] const std::string& AccessToken() const;

    /// Resumes the player who last signed in on this device, or makes a new one.
    Engine::Task<> SignInAnonymously();
    /// On success, and only then, the device keeps this player's sign-in in place of the earlier one.
    Engine::Task<> SignInWithUsernamePassword(std::string username, std::string password);
    /// Keeps the stored sign-in. Calls under way finish as the player who made them.
    void SignOut();

    /// This install's own id, whoever is signed in; one for this run alone when the store cannot be read.
    [[nodiscard]] const std::string& InstallId();

    /// Every player has a name: the back end makes one up with the account.
    Engine::Task<std::string> GetPlayerName();
    /// Answers the new name with its suffix.
    Engine::Task<std::string> UpdatePlayerName(std::string name);
    Engine::Task<PlayerInfo> GetPlayerInfo();
    Engine::Task<> AddUsernamePassword(std::string username, std::string password);

private:
    OnlineSession& _session;
    SignInStore& _store;
    std::string _installId;
};

} // namespace Noruk::Game
