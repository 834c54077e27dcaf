#pragma once

#include "engine/Task.h"

#include <optional>
#include <string>

namespace Noruk::Game {

class AuthenticationService;
class OnlineSession;

struct CloudItem {
    std::string Value;
    std::string WriteLock;
};

/// The signed-in player's texts on the back end, each under a key and an optimistic write lock. Every write names this
/// install, which alone may write again under the lock before a write of its own that it gave up.
/// Every task fails with a ServiceError.
class CloudStore {
public:
    CloudStore(OnlineSession& session, AuthenticationService& authentication)
        : _session(session), _authentication(authentication) {}

    /// None when the player has no such item.
    Engine::Task<std::optional<CloudItem>> Load(std::string key);

    /// Answers the item's new lock. Fails with a WriteConflictError when a lock is given and the stored item has
    /// another; the empty lock asks that there be no such item yet; without one the write is unconditional. After any
    /// other failure the same lock is still good.
    Engine::Task<std::string> Save(std::string key, std::string value, std::optional<std::string> writeLock);

private:
    OnlineSession& _session;
    AuthenticationService& _authentication;
};

} // namespace Noruk::Game
