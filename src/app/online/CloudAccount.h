#pragma once

#include "app/OnlineConnection.h"
#include "app/Surroundings.h"
#include "app/online/CloudRestore.h"
#include "app/online/SaveGuard.h"
#include "services/AccountService.h"
#include "services/CloudSaveSync.h"

namespace Noruk::Game {

/// The player's account and the cloud copy of the save. It exists before the game does, because it may replace the
/// save before that is read.
struct CloudAccount {
    CloudAccount(const Surroundings& world, SaveService& saves, const DriverHooks& hooks);

    DriverHooks Hooks;
    OnlineConnection Connection;
    AccountService Account;
    CloudSaveSync Cloud;
    CloudRestore Restore;
    SaveGuard Guard;
};

} // namespace Noruk::Game
