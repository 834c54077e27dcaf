#pragma once

#include "os/Path.h"

namespace Noruk::Game {

/// The folder "update" in the data folder, which holds a downloaded version and the script that applies it.
class UpdateFolder {
public:
    static constexpr const char* ScriptName = "apply-update.ps1";

    explicit UpdateFolder(const Os::Path& dataFolder) : _path(dataFolder / "update") {}

    /// Always directly in the folder, whatever the version says.
    [[nodiscard]] Os::Path Archive(std::string_view version) const;
    [[nodiscard]] Os::Path Script() const { return _path / ScriptName; }
    [[nodiscard]] Os::Path ScriptLog() const { return _path / "apply-update.log"; }

    void Create() const;
    /// Removes what earlier updates left behind, except `keep` and the logs. A failure is only logged.
    void CleanOld(const Os::Path& keep) const;
    static void TryDelete(const Os::Path& file);

private:
    Os::Path _path;
};

} // namespace Noruk::Game
