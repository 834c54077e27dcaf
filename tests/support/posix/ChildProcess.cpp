#include "support/posix/ChildProcess.h"

#include "os/FileSystem.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <system_error>
#include <thread>
#include <utility>

namespace Noruk::Testing {
namespace {

using namespace std::chrono_literals;

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& variables) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        environment.emplace_back(*entry);
    }
    for (const std::string& variable : variables) {
        const std::string assignment = variable.substr(0, variable.find('=')) + '=';
        std::erase_if(environment, [&](const std::string& entry) { return entry.starts_with(assignment); });
        if (variable.starts_with(assignment)) {
            environment.push_back(variable);
        }
    }
    return environment;
}

std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
    std::vector<char*> pointers(texts.size() + 1);
    std::ranges::transform(texts, pointers.begin(), [](std::string& text) { return text.data(); });
    return pointers;
}

} // namespace

bool Eventually(const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + 4min;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

ChildProcess::ChildProcess(std::vector<std::string> command, const std::vector<std::string>& variables) {
    std::vector<std::string> environment = EnvironmentWith(variables);
    const std::vector<char*> argumentList = NullTerminated(command);
    const std::vector<char*> environmentList = NullTerminated(environment);
    const int output = open((_folder / "output").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
    std::array<int, 2> input{};
    if (output < 0 || pipe2(input.data(), O_CLOEXEC) != 0 || (_id = fork()) < 0) {
        throw std::system_error(errno, std::generic_category(), command.front());
    }
    if (_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(input[0], STDIN_FILENO);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execvpe(argumentList[0], argumentList.data(), environmentList.data());
        std::perror(argumentList[0]);
        _exit(1);
    }
    close(output);
    close(input[0]);
    _input = input[1];
}

ChildProcess::~ChildProcess() {
    CloseInput();
    Signal(SIGKILL);
    WaitForExit();
}

std::string ChildProcess::Output() const {
    return Os::Disk().Read(_folder / "output");
}

std::string ChildProcess::Last(std::string_view prefix) const {
    std::string output = Output();
    output.resize(output.rfind('\n') + 1);
    const std::size_t found = output.rfind(prefix);
    if (found == std::string::npos) {
        return {};
    }
    const std::size_t start = found + prefix.size();
    return output.substr(start, output.find_first_of("\r\n", start) - start);
}

bool ChildProcess::Says(std::string_view text) {
    const auto said = [&] { return Output().find(text) != std::string::npos; };
    return Eventually([&] { return !IsRunning() || said(); }) && said();
}

void ChildProcess::CloseInput() {
    if (_input >= 0) {
        close(std::exchange(_input, -1));
    }
}

void ChildProcess::Signal(int signal) {
    if (IsRunning()) {
        kill(_id, signal);
    }
}

bool ChildProcess::IsRunning() {
    if (int status = 0; !_exitCode && waitpid(_id, &status, WNOHANG) == _id) {
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return !_exitCode;
}

std::optional<int> ChildProcess::WaitForExit() {
    return Eventually([&] { return !IsRunning(); }) ? _exitCode : std::nullopt;
}

} // namespace Noruk::Testing
