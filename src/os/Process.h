#pragma once

#include "os/Path.h"

#include <optional>
#include <vector>

// This process, its surroundings, and starting another.
namespace Noruk::Os {

[[nodiscard]] int ProcessId();

/// The running program's file; empty when the system does not tell.
[[nodiscard]] Path ExecutablePath();

/// The arguments after the program's name, as UTF-8. Windows ignores `argv`, which is in the system's code page.
[[nodiscard]] std::vector<std::string> CommandLineArguments(int argc, char** argv);

/// Nothing when the variable is not set.
[[nodiscard]] std::optional<std::string> EnvironmentVariable(std::string_view name);

[[nodiscard]] std::string MachineName();

/// The user's own folder for a program's files, by default the game's; created when it is missing, and throws when it
/// cannot be.
[[nodiscard]] Path DataFolder(std::string_view name = "Noruk");

struct Launch {
    /// A path, or a bare name for the system to search for.
    Path Program;
    /// Windows' own form: the text after the program's name, already quoted. Elsewhere it is one argument, or none.
    std::string ArgumentLine;
    /// Each one argument, after those of `ArgumentLine`.
    std::vector<std::string> Arguments;
    Path WorkingFolder;
    /// Opens no console window.
    bool Hidden = false;
};

/// The text as one argument of a Windows command line.
[[nodiscard]] std::string QuoteArgument(std::string_view text);

/// Starts a process that outlives this one and inherits none of its files or locks. Throws `std::runtime_error`.
void StartProcess(const Launch& launch);

} // namespace Noruk::Os
