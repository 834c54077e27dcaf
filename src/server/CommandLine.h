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
    static constexpr std::string_view Help =
        "Serves the Noruk back end in plain HTTP, for a reverse proxy with TLS in front of it.\n"
        "\n"
        "  --listen HOST:PORT       where to take calls, an IPv6 host in brackets (default 127.0.0.1:8470)\n"
        "  --data DIR               the folder of server.db (default $XDG_DATA_HOME/noruk-server, or\n"
        "                           ~/.local/share/noruk-server without it)\n"
        "  --trusted-proxy ADDRESS  a proxy whose X-Forwarded-For names the caller, by IP address; once for each\n"
        "  --help                   this text\n"
        "\n"
        "Balance.csv and Frontier.csv are read from Resources/Data beside the program.\n";
    /// The folder of the server's files when no other is named.
    static constexpr std::string_view DataFolderName = "noruk-server";
    /// Where earlier versions kept them when told no other: this folder in the one that the server was started in.
    static constexpr std::string_view EarlierDataFolderName = "noruk-server-data";

    Listening Listen;
    /// None: the user's data folder, `DataFolderName` in it.
    std::optional<Os::Path> DataFolder;
    bool ShowsHelp = false;

    /// None when it does not fit the usage.
    [[nodiscard]] static std::optional<CommandLine> Parse(std::span<const std::string> arguments);
};

} // namespace Noruk::Server
