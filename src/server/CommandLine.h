#pragma once

#include "os/Path.h"
#include "server/HttpServer.h"

#include <optional>
#include <span>

namespace Noruk::Server {

/// What `noruk-server` was asked to do.
struct CommandLine {
    static constexpr std::string_view Usage =
        "usage: noruk-server [--listen HOST:PORT] [--data DIR] [--trusted-proxy ADDRESS]...";

    Listening Listen;
    Os::Path DataFolder = "noruk-server-data";

    /// None when it does not fit the usage.
    [[nodiscard]] static std::optional<CommandLine> Parse(std::span<const std::string> arguments);
};

} // namespace Noruk::Server
