#include "support/posix/ServerProcess.h"

#include "support/Folders.h"

#include <stdexcept>

namespace Noruk::Testing {

namespace {

constexpr const char* Host = "127.0.0.1:";
/// The line that a server that listens writes; one that cannot listen names the address too, and then ends.
constexpr const char* Listening = "시작 127.0.0.1:";

std::vector<std::string> CommandOf(const std::filesystem::path& dataFolder, std::uint16_t port,
                                   const std::vector<std::string>& options) {
    std::vector<std::string> command{BuildFolder() / "bin/noruk-server", "--listen", Host + std::to_string(port),
                                     "--data", dataFolder};
    command.insert(command.end(), options.begin(), options.end());
    return command;
}

} // namespace

ServerProcess::ServerProcess(const std::filesystem::path& dataFolder, std::uint16_t port,
                             const std::vector<std::string>& options)
    : ChildProcess(CommandOf(dataFolder, port, options)) {
    if (!Says(Listening) || !IsRunning()) {
        throw std::runtime_error("the server did not start: " + Output());
    }
    _port = static_cast<std::uint16_t>(std::stoi(Last(Listening)));
}

std::optional<int> ServerProcess::Stop(int signal) {
    Signal(signal);
    return WaitForExit();
}

} // namespace Noruk::Testing
