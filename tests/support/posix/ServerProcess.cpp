#include "support/posix/ServerProcess.h"

#include "os/FileSystem.h"
#include "support/Folders.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>
#include <utility>

namespace Noruk::Testing {

ServerProcess::ServerProcess(const std::filesystem::path& dataFolder, std::uint16_t port) {
    const std::filesystem::path program = BuildFolder() / "bin/noruk-server";
    const std::filesystem::path log = dataFolder / "server.log";
    const std::string host = "127.0.0.1:";
    const std::string address = host + std::to_string(port);
    const int logFile = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);

    _id = fork();
    if (_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(logFile, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), "--listen", address.c_str(), "--data", dataFolder.c_str(), nullptr);
        _exit(1);
    }
    close(logFile);

    while (_id > 0 && waitpid(_id, nullptr, WNOHANG) == 0) {
        const std::string lines = Os::Disk().Read(log);
        if (const std::size_t at = lines.find(host); at != std::string::npos && lines.ends_with('\n')) {
            _port = static_cast<std::uint16_t>(std::stoi(lines.substr(at + host.size())));
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    throw std::runtime_error("the server did not start: " + Os::Disk().Read(log));
}

ServerProcess::~ServerProcess() {
    Stop(SIGKILL);
}

int ServerProcess::Stop(int signal) {
    int status = 0;
    const int id = std::exchange(_id, 0);
    if (id == 0 || kill(id, signal) != 0 || waitpid(id, &status, 0) != id) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace Noruk::Testing
