#include "os/Process.h"

#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>

#include <array>

namespace Noruk::Os {

namespace {

constexpr DWORD LongestText = 32768;

std::wstring Wide(std::string_view text) {
    return ToPath(text).native();
}

Path LocalAppData() {
    if (const auto folder = EnvironmentVariable("LOCALAPPDATA"); folder && !folder->empty()) {
        return ToPath(*folder);
    }
    std::array<wchar_t, MAX_PATH> folder{};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder.data()))) {
        throw std::runtime_error("데이터 폴더가 없다");
    }
    return folder.data();
}

} // namespace

int ProcessId() {
    return static_cast<int>(GetCurrentProcessId());
}

Path ExecutablePath() {
    std::wstring path(LongestText, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), LongestText));
    return path;
}

std::vector<std::string> CommandLineArguments(int, char**) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide && i < count; ++i) {
        arguments.push_back(ToText(wide[i]));
    }
    LocalFree(wide);
    return arguments;
}

std::optional<std::string> EnvironmentVariable(std::string_view name) {
    const std::wstring wideName = Wide(name);
    std::wstring value(GetEnvironmentVariableW(wideName.c_str(), nullptr, 0), L'\0');
    if (value.empty()) {
        return std::nullopt;
    }
    value.resize(GetEnvironmentVariableW(wideName.c_str(), value.data(), static_cast<DWORD>(value.size())));
    return ToText(value);
}

std::string MachineName() {
    std::array<wchar_t, MAX_COMPUTERNAME_LENGTH + 1> name{};
    auto size = static_cast<DWORD>(name.size());
    GetComputerNameW(name.data(), &size);
    return ToText(name.data());
}

Path DataFolder(std::string_view name) {
    Path folder = LocalAppData() / ToPath(name);
    std::filesystem::create_directories(folder);
    return folder;
}

void StartProcess(const Launch& launch) {
    std::wstring commandLine = L'"' + launch.Program.native() + L'"';
    if (!launch.ArgumentLine.empty()) {
        commandLine += L' ' + Wide(launch.ArgumentLine);
    }
    for (const std::string& argument : launch.Arguments) {
        commandLine += L' ' + Wide(QuoteArgument(argument));
    }

    STARTUPINFOW startup{.cb = sizeof(STARTUPINFOW)};
    PROCESS_INFORMATION process{};
    const wchar_t* folder = launch.WorkingFolder.empty() ? nullptr : launch.WorkingFolder.c_str();
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, launch.Hidden ? CREATE_NO_WINDOW : 0,
                        nullptr, folder, &startup, &process)) {
        const DWORD error = GetLastError();
        throw std::runtime_error(ToText(launch.Program) + ": Windows error " + std::to_string(error));
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

} // namespace Noruk::Os
