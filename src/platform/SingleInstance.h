#pragma once

namespace Noruk::Platform {

class Desktop;

/// Keeps to one running copy of the game for each signed-in user.
namespace SingleInstance {

/// True when this copy may run. While it waits for another copy to end, its window is hidden; a copy that gets its
/// turn has the window back as it was.
[[nodiscard]] bool TryAcquire(Desktop& desktop, int waitMilliseconds);

} // namespace SingleInstance
} // namespace Noruk::Platform
