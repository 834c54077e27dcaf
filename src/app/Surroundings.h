#pragma once

#include "engine/Host.h"
#include "os/FileSystem.h"
#include "os/Process.h"
#include "platform/Desktop.h"
#include "services/UpdateService.h"

namespace Noruk::Game {

/// Everything outside the program that the driver touches. `main` gives the real ones and a test its own.
struct Surroundings {
    Engine::Host& Host;
    Platform::Desktop& Desktop;
    Os::FileSystem& Files = Os::Disk();
    std::function<void(const Os::Launch&)> StartProcess = Os::StartProcess;
    Os::Path Executable = Os::ExecutablePath();
    std::string MachineName = Os::MachineName();
    bool UpdatesItself = UpdateService::IsSupported;
    /// Without one, the game's chance is seeded from the clock.
    std::optional<std::uint64_t> RandomSeed;

    /// The publisher's addresses, for when the environment names none.
    std::string DefaultServerUrl;
    std::string DefaultUpdateUrl;

    [[nodiscard]] std::string ServerUrl() const {
        return Host.EnvironmentVariable("NORUK_SERVER_URL").value_or(DefaultServerUrl);
    }
    [[nodiscard]] std::string UpdateUrl() const {
        return Host.EnvironmentVariable("NORUK_UPDATE_URL").value_or(DefaultUpdateUrl);
    }
};

} // namespace Noruk::Game
