#pragma once

#include "support/posix/NestedDesktop.h"

namespace Noruk::Testing {

/// The program that the player works in beside the game, which has the keyboard once it is up: the build's
/// "tests/neighbour" and, under Wine, Wine's own Notepad, since the keyboard goes back to a Windows program's window
/// in ways of its own. Either covers `Inside`. It ends with this object, and the desktop must outlive it.
class OtherProgram {
public:
    static constexpr Platform::ScreenPoint Inside{200, 200};

    /// Waits for its window.
    explicit OtherProgram(const NestedDesktop& desktop);

    [[nodiscard]] Platform::WindowId Window() const { return _window; }

    /// All that has been typed into it.
    [[nodiscard]] std::string Typed() const;

private:
    const NestedDesktop& _desktop;
    std::unique_ptr<ChildProcess> _process;
    Platform::WindowId _window;
};

} // namespace Noruk::Testing
