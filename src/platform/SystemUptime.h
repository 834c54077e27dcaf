#pragma once

namespace Noruk::Platform::SystemUptime {

/// The real clock behind `Desktop::UptimeSeconds`, which is what the game asks so that tests can stand in for it.
[[nodiscard]] double Seconds();

} // namespace Noruk::Platform::SystemUptime
