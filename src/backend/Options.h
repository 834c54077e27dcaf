#pragma once

#include "backend/Passwords.h"
#include "base/Calendar.h"
#include "os/Crypto.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace Noruk::Backend {

/// The defaults suit a back end for one machine, inside the game.
struct Options {
    /// The SQLite file, made when missing; empty keeps everything in memory.
    std::filesystem::path File;
    /// The text of the "Balance" table.
    std::string Balance;
    /// The text of the "Frontier" table, which the stage and raid boards hold scores to.
    std::string Frontier;
    /// Unix seconds.
    std::function<std::int64_t()> Now = Base::SystemUnixSeconds;
    /// Draws lottery numbers: 0 to n - 1, evenly.
    std::function<int(int)> RandomBelow = Os::RandomBelow;

    int CacheKib = 256;
    /// Answers wait until the disk has the write. Otherwise writes survive a crash of the program, but the last few may
    /// be lost with the power.
    bool SyncEveryCommit = false;

    PasswordCost Passwords;
    /// Off, passwords are hashed inside Flush, which makes a test repeatable.
    bool HashOnAnotherThread = true;
    /// Called on that other thread when Flush has something to do.
    std::function<void()> Wake = [] {};
};

} // namespace Noruk::Backend
