#pragma once

#include "support/posix/ChildProcess.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Noruk::Testing {

/// The built `noruk-server`, listening on loopback from construction; it dies with this object or this process.
class ServerProcess : public ChildProcess {
public:
    /// Port 0 takes any that is free; `options` follow those of the address and the folder. Throws when the server does
    /// not come up.
    explicit ServerProcess(const std::filesystem::path& dataFolder, std::uint16_t port = 0,
                           const std::vector<std::string>& options = {});

    [[nodiscard]] std::uint16_t Port() const { return _port; }
    [[nodiscard]] std::string Address() const { return "http://127.0.0.1:" + std::to_string(_port); }

    /// Sends the signal and waits. Answers as `WaitForExit` does.
    std::optional<int> Stop(int signal);

private:
    std::uint16_t _port = 0;
};

} // namespace Noruk::Testing
