#pragma once

#include "core/UpdateManifest.h"
#include "engine/Scheduler.h"
#include "os/Path.h"

namespace Noruk::Game {

/// Whether the file has the manifest's SHA-256 digest, and its size when it states one. Without a digest nothing
/// passes. A large file is read over several frames.
Engine::Task<bool> VerifyArchive(Engine::Scheduler& scheduler, Os::Path file, Core::UpdateManifest manifest);

} // namespace Noruk::Game
