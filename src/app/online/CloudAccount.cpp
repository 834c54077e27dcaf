#include "app/online/CloudAccount.h"

#include "app/Tables.h"

namespace Noruk::Game {

CloudAccount::CloudAccount(const Surroundings& world, SaveService& saves, const DriverHooks& hooks)
    : Hooks(hooks),
      Connection(world.Host, world.ServerUrl(), LoadText(world.Host.GetResources(), "Balance"),
                 LoadText(world.Host.GetResources(), "Frontier")),
      Account(Connection.Services(), world.Host.GetScheduler(), world.Host.GetPreferences(),
              [&desktop = world.Desktop] { return desktop.UptimeSeconds(); }),
      Cloud(Connection.Services(), Account, world.Host.GetScheduler(), world.Host.GetPreferences(), world.MachineName),
      Restore(Account, Cloud, saves),
      Guard(Account, Cloud, world.Host.GetScheduler(), hooks) {}

} // namespace Noruk::Game
