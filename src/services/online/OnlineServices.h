#pragma once

#include "engine/Task.h"
#include "services/online/AuthenticationService.h"
#include "services/online/CloudStore.h"
#include "services/online/Leaderboards.h"
#include "services/online/ServerFunctions.h"
#include "services/online/ServiceError.h"
#include "services/online/TextChat.h"

#include <memory>

namespace Noruk::Engine {
class Scheduler;
}

namespace Noruk::Game {

class Transport;

/// The five online services over one transport, and the initialisation state that they share. Main thread only.
/// The scheduler, the transport and the store must outlive it, and it must outlive the tasks that it hands out.
class OnlineServices {
public:
    OnlineServices(Engine::Scheduler& scheduler, Transport& transport, SignInStore& store);
    ~OnlineServices();

    [[nodiscard]] bool IsInitialized() const { return _initialized; }
    /// Initialised, and a player is signed in: what every client checks before it calls a service.
    [[nodiscard]] bool IsSignedIn() const { return _initialized && _authentication.IsSignedIn(); }

    /// Checks that a back end answers and speaks this game's protocol; fails with a ServiceError.
    Engine::Task<> Initialize();

    AuthenticationService& Authentication() { return _authentication; }
    [[nodiscard]] const AuthenticationService& Authentication() const { return _authentication; }
    CloudStore& Cloud() { return _cloud; }
    ServerFunctions& Functions() { return _functions; }
    Leaderboards& Boards() { return _boards; }
    TextChat& Chat() { return _chat; }

private:
    std::unique_ptr<OnlineSession> _session;
    bool _initialized = false;
    AuthenticationService _authentication;
    CloudStore _cloud;
    ServerFunctions _functions;
    Leaderboards _boards;
    TextChat _chat;
};

} // namespace Noruk::Game
