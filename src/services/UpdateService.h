#pragma once

#include "base/Event.h"
#include "core/UpdateManifest.h"
#include "engine/Http.h"
#include "engine/TaskScope.h"
#include "os/Process.h"
#include "services/update/UpdateFolder.h"

#include <functional>

namespace Noruk::Game {

/// The self-updater. Once a run, shortly after it is made, it reads the published manifest; a newer version's archive
/// is downloaded, checked against the manifest's digest and staged. A running program cannot replace itself, so
/// `Apply` leaves that to a script that waits for this process to end.
class UpdateService {
public:
    static constexpr double StartDelaySeconds = 8;
    static constexpr double ManifestTimeoutSeconds = 15;
    static constexpr double DownloadTimeoutSeconds = 1800;
    /// The bound on a download whose manifest states no size.
    static constexpr std::int64_t MaxArchiveBytes = std::int64_t{1} << 30;

    /// The script is PowerShell's, so only the Windows program updates itself.
#ifdef _WIN32
    static constexpr bool IsSupported = true;
#else
    static constexpr bool IsSupported = false;
#endif

    struct Options {
        std::string ManifestUrl; ///< With none, no check is made.
        std::string CurrentVersion;
        Os::Path DataFolder;
        /// Its folder is the game's, which an update overwrites.
        Os::Path Executable = Os::ExecutablePath();
        std::function<void(const Os::Launch&)> StartProcess = Os::StartProcess;
    };

    UpdateService(Engine::Scheduler& scheduler, Engine::Http& http, Options options);

    /// A translated text about the download, for the player.
    Base::Event<const std::string&> Notice;
    /// This version is ready for `Apply`.
    Base::Event<const std::string&> Staged;

    /// Until the check and its download have ended, one way or another.
    [[nodiscard]] bool IsChecking() const {
        return _tasks.IsBusy();
    }

    /// Starts the script; the caller then quits. False when nothing is staged, the script already runs, or it could
    /// not be started.
    bool Apply(bool relaunch);
    void ApplyOnQuit() {
        Apply(false);
    }

private:
    Engine::Task<> Run();
    Engine::Task<std::optional<Core::UpdateManifest>> ReadManifest();
    Engine::Task<bool> Download(Core::UpdateManifest manifest, Os::Path archive);
    void Stage(const std::string& version);

    Engine::Scheduler& _scheduler;
    Engine::Http& _http;
    Options _options;
    UpdateFolder _folder;
    std::optional<std::string> _stagedVersion;
    bool _applying = false;
    Engine::TaskScope _tasks;
};

} // namespace Noruk::Game
