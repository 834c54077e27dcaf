#include "os/Process.h"

#include <pwd.h>
#include <spawn.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>

namespace Noruk::Os {

namespace {

Path HomeFolder() {
    if (const auto home = EnvironmentVariable("HOME"); home && !home->empty()) {
        return ToPath(*home);
    }
    const passwd* user = getpwuid(getuid());
    if (!user) {
        throw std::runtime_error("홈 폴더가 없다");
    }
    return user->pw_dir;
}

} // namespace

int ProcessId() {
    return getpid();
}

Path ExecutablePath() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored);
}

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
    return {argv + std::min(argc, 1), argv + argc};
}

std::optional<std::string> EnvironmentVariable(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
}

std::string MachineName() {
    std::array<char, 256> name{};
    gethostname(name.data(), name.size() - 1);
    return name.data();
}

Path DataFolder(std::string_view name) {
    const Path chosen = ToPath(EnvironmentVariable("XDG_DATA_HOME").value_or(""));
    Path folder = (chosen.is_absolute() ? chosen : HomeFolder() / ".local" / "share") / ToPath(name);
    if (std::filesystem::create_directories(folder)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
    return folder;
}

void StartProcess(const Launch& launch) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    if (!launch.WorkingFolder.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, launch.WorkingFolder.c_str());
    }

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t noSignals;
    sigemptyset(&noSignals);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);

    std::vector<std::string> texts{launch.Program.native()};
    if (!launch.ArgumentLine.empty()) {
        texts.push_back(launch.ArgumentLine);
    }
    texts.insert(texts.end(), launch.Arguments.begin(), launch.Arguments.end());
    std::vector<char*> arguments;
    arguments.reserve(texts.size() + 1);
    for (std::string& text : texts) {
        arguments.push_back(text.data());
    }
    arguments.push_back(nullptr);
    const std::string& program = texts.front();
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), program);
    }
}

} // namespace Noruk::Os
