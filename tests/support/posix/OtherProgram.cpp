#include "support/posix/OtherProgram.h"

namespace Noruk::Testing {
namespace {

constexpr std::string_view TypedPrefix = "typed: ";

std::unique_ptr<ChildProcess> StartFor(const NestedDesktop& desktop) {
    return NestedDesktop::RunsWindowsBuild() ? desktop.StartWineProgram("notepad") : desktop.Start("tests/neighbour");
}

} // namespace

OtherProgram::OtherProgram(const NestedDesktop& desktop)
    : _desktop(desktop),
      _process(StartFor(desktop)),
      _window(desktop.WaitForWindow(NestedDesktop::RunsWindowsBuild() ? "Untitled - Notepad" : "Neighbour")) {}

std::string OtherProgram::Typed() const {
    return NestedDesktop::RunsWindowsBuild() ? _desktop.RunAgent("notepad")->Last(TypedPrefix)
                                             : _process->Last(TypedPrefix);
}

} // namespace Noruk::Testing
