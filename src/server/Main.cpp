#include "base/TaggedLog.h"
#include "os/FileSystem.h"
#include "os/Process.h"
#include "server/CommandLine.h"

#include <sys/resource.h>

#include <fmt/core.h>

#include <csignal>
#include <iostream>

namespace Noruk::Server {
namespace {

constexpr Base::TaggedLog Log{"Server"};
constexpr int CacheKib = 64 * 1024;

/// Every player holds a connection open, and the usual soft limit is a thousand.
void AllowManyConnections() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

/// Names the folder that it was looked for in, which the operator must fill.
std::string ReadTable(const Os::Path& folder, const char* name) {
    try {
        return Os::Disk().Read(folder / name);
    } catch (const Os::FileError& error) {
        throw std::runtime_error(fmt::format("{} 폴더의 표를 읽지 못했다: {}", Os::ToText(folder), error.what()));
    }
}

/// The folder named, or else the user's; but a server that an earlier version kept in the folder that it was started
/// in goes on with its players there.
Os::Path DataFolderOf(const CommandLine& line) {
    if (line.DataFolder) {
        return *line.DataFolder;
    }
    Os::Path earlier = Os::ToPath(CommandLine::EarlierDataFolderName);
    if (std::filesystem::exists(earlier / "server.db")) {
        Log.Info("{0}에 있는 server.db로 이어 간다 — 다른 폴더는 --data로 준다",
                 Os::ToText(std::filesystem::absolute(earlier)));
        return earlier;
    }
    return Os::DataFolder(CommandLine::DataFolderName);
}

void Serve(const CommandLine& line) {
    // Blocked before any thread starts, so that they come to the wait below and nowhere else.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    AllowManyConnections();

    const Os::Path tables = Os::ExecutablePath().parent_path() / "Resources" / "Data";
    const Os::Path data = DataFolderOf(line);
    const HttpServer server(line.Listen, {.File = data / "server.db",
                                          .Balance = ReadTable(tables, "Balance.csv"),
                                          .Frontier = ReadTable(tables, "Frontier.csv"),
                                          .CacheKib = CacheKib,
                                          .SyncEveryCommit = true});
    Log.Info("시작 {0}:{1}", line.Listen.Host, int{server.Port()});

    int received = 0;
    sigwait(&stopSignals, &received);
    Log.Info("끝낸다");
}

} // namespace
} // namespace Noruk::Server

int main(int argc, char** argv) {
    using namespace Noruk;
    const auto line = Server::CommandLine::Parse(Os::CommandLineArguments(argc, argv));
    if (!line) {
        std::cerr << Server::CommandLine::Usage << '\n';
        return 2;
    }
    if (line->ShowsHelp) {
        std::cout << Server::CommandLine::Usage << "\n\n" << Server::CommandLine::Help;
        return 0;
    }
    try {
        Server::Serve(*line);
        return 0;
    } catch (const std::exception& error) {
        Server::Log.Error("시작하지 못했다: {0}", error.what());
        return 1;
    }
}
