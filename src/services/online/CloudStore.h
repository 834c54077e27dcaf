#pragma once

#include "engine/Task.h"

#include <optional>
#include <string>
#include <vector>

namespace Noruk::Game {

class AuthenticationService;
class OnlineSession;

struct CloudItem {
    std::string Value;
    std::string WriteLock; ///< The lock that the item was written under.
    /// The lock to write under next: a new one when the load took the lock, or else the item's.
    std::string OwnLock;
};

/// The signed-in player's texts on the back end, each under a key and an optimistic write lock. Every write names this
/// install, which alone may write again under the lock before a write of its own that it gave up.
/// Every task fails with a ServiceError.
class CloudStore {
public:
    CloudStore(OnlineSession& session, AuthenticationService& authentication)
        : _session(session), _authentication(authentication) {}

    /// None when the player has no such item. With `take`, this install takes the item's lock for itself: a write
    /// under the lock read before is refused from then on, this install's next one too, which is to use `OwnLock`.
    /// An older back end takes nothing and gives the item's own lock.
    Engine::Task<std::optional<CloudItem>> Load(std::string key, bool take = false);

    /// Answers the item's new lock. Fails with a WriteConflictError when a lock is given and the stored item has
    /// another; the empty lock asks that there be no such item yet; without one the write is unconditional. After any
    /// other failure the same lock is still good. `credited` names the calls whose grants the value holds, so that the
    /// back end knows them to be saved.
    Engine::Task<std::string> Save(std::string key, std::string value, std::optional<std::string> writeLock,
                                   std::vector<std::string> credited = {});

private:
    OnlineSession& _session;
    AuthenticationService& _authentication;
};

} // namespace Noruk::Game
