#include "support/posix/OtherProgram.h"

#include "os/FileSystem.h"

#include <algorithm>

namespace Noruk::Testing {
namespace {

constexpr std::string_view TypedPrefix = "typed: ";

/// Wine's drive Z is the root of the Linux file system.
std::string WindowsPath(const std::filesystem::path& file) {
    std::string path = "Z:" + file.string();
    std::ranges::replace(path, '/', '\\');
    return path;
}

std::unique_ptr<ChildProcess> StartFor(const NestedDesktop& desktop, const std::filesystem::path& file) {
    if (!NestedDesktop::RunsWindowsBuild()) {
        return desktop.Start("tests/neighbour");
    }
    std::filesystem::create_directories(file.parent_path());
    Os::Disk().Write(file, ""); // A new one would have Notepad ask whether to make it.
    return desktop.StartWineProgram("notepad", {WindowsPath(file)});
}

} // namespace

OtherProgram::OtherProgram(NestedDesktop& desktop)
    : _desktop(desktop),
      _file(desktop.DataFolder().parent_path() / "work.txt"),
      _process(StartFor(desktop, _file)),
      _window(desktop.WaitForWindow(NestedDesktop::RunsWindowsBuild() ? "work.txt - Notepad" : "Neighbour")) {}

std::string OtherProgram::Typed() const {
    return NestedDesktop::RunsWindowsBuild() ? _desktop.RunAgent("notepad")->Last(TypedPrefix)
                                             : _process->Last(TypedPrefix);
}

void OtherProgram::Save() {
    const std::string typed = Typed();
    _desktop.KeyDown("Control_L");
    _desktop.PressKey("s");
    _desktop.KeyUp("Control_L");
    if (NestedDesktop::RunsWindowsBuild() && !Eventually([&] { return Os::TryReadFile(_file) == typed; })) {
        throw std::runtime_error("Notepad did not save " + typed);
    }
}

} // namespace Noruk::Testing
