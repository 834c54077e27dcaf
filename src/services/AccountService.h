#pragma once

#include "engine/Preferences.h"
#include "engine/Scheduler.h"
#include "services/RequestSlot.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Noruk::Game {

class OnlineServices;

/// Signs the player in by itself, attaches a username to them, and switches to another account. It also keeps the
/// server clock: the sign-in token's time of issue plus the uptime since, which the player cannot set.
///
/// Like every service client it is ticked once a frame with the frame time, lives on the main thread, and must be
/// outlived by what its constructor takes by reference.
class AccountService {
public:
    static constexpr std::string_view LinkedKey = "Noruk.Account.Linked";
    static constexpr double RetrySeconds = 120;

    using LinkDone = std::function<void(bool ok, const std::string& message)>;

    /// `uptime` gives the seconds since the machine started.
    AccountService(OnlineServices& online, Engine::Scheduler& scheduler, Engine::Preferences& preferences,
                   std::function<double()> uptime);

    /// Signs in when nobody is, unless the last try failed too recently.
    void Tick(double now);
    /// Starts the sign-in when none runs. False as soon as it fails, or when the time is up.
    Engine::Task<bool> WaitSignedIn(double timeoutSeconds);

    [[nodiscard]] bool IsSignedIn() const;
    [[nodiscard]] bool SignInFailed() const { return _signInFailed; }
    /// Signing in failed because the back end's address is neither HTTPS nor on this machine, which no retry mends.
    [[nodiscard]] bool AddressIsInsecure() const { return _addressIsInsecure; }
    /// A link or a switch is under way.
    [[nodiscard]] bool Busy() const { return _link.IsBusy() || _switching; }

    /// Both are empty while not signed in.
    [[nodiscard]] std::string_view PlayerId() const;
    [[nodiscard]] std::string_view PlayerName() const;

    [[nodiscard]] const std::optional<std::string>& Username() const { return _username; }
    [[nodiscard]] bool IsLinked() const { return _username.has_value(); }
    /// The last player seen on this machine had a username; known before signing in.
    [[nodiscard]] bool LinkedHint() const { return _preferences.Has(LinkedKey); }

    /// The server's Unix seconds at that uptime; none until a token has told them.
    [[nodiscard]] std::optional<double> TryGetServerTime(double uptimeSeconds) const;

    /// Why the player cannot sign up, in their words; none when they can.
    [[nodiscard]] std::optional<std::string> LinkRefusal() const;
    /// Attaches a username and a password to the current player, and calls `done`, which may be empty, once.
    void Link(std::string username, std::string password, LinkDone done);

    /// Signs in to another account. None once the password was accepted, from when on this machine is that player's;
    /// otherwise the reason, after returning to the previous player.
    Engine::Task<std::optional<std::string>> Switch(std::string username, std::string password);

    /// The player's words for a service's error message.
    [[nodiscard]] static std::string Describe(std::string_view message, std::string fallback);

private:
    struct ServerTime {
        std::int64_t Seconds;
        double Uptime;
    };

    Engine::Task<> SignIn(double now);
    Engine::Task<> AfterSignIn();
    Engine::Task<> AddUsername(std::string username, std::string password, LinkDone done);
    Engine::Task<> FinishSwitch(std::string username);
    Engine::Task<> ReturnTo(std::string previous);
    void BecomeReady(std::string username);
    void RememberServerTime();
    void RememberLinked();

    OnlineServices& _online;
    Engine::Scheduler& _scheduler;
    Engine::Preferences& _preferences;
    std::function<double()> _uptime;
    bool _ready = false;
    bool _signInFailed = false;
    bool _addressIsInsecure = false;
    bool _switching = false;
    std::optional<std::string> _username;
    std::optional<ServerTime> _timeAtSignIn;
    RequestSlot _signIn;
    RequestSlot _link;
};

} // namespace Noruk::Game
