#pragma once

#include "os/Process.h"

/// The PowerShell script that copies an update over the game, apply-update.ps1, and how it is started.
namespace Noruk::Game::ApplyScript {

/// The script as it stands in the repository.
extern const std::string_view Source;

/// The script in the player's language, after the byte-order mark without which PowerShell 5.1 misreads UTF-8.
[[nodiscard]] std::string LocalizedScript();

struct Arguments {
    Os::Path Script;
    int ProcessId = 0; ///< The script waits for this process to end.
    Os::Path Archive;
    Os::Path Executable; ///< Its folder is overwritten.
    Os::Path Log;
    bool Relaunch = false;
};

[[nodiscard]] Os::Launch Command(const Arguments& arguments);

} // namespace Noruk::Game::ApplyScript
