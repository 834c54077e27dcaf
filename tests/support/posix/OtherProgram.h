#pragma once

#include "support/posix/NestedDesktop.h"

namespace Noruk::Testing {

/// The program that the player works in beside the game, which has the keyboard once it is up: the build's
/// "tests/neighbour" and, under Wine, Wine's own Notepad on a file, since the keyboard goes back to a Windows program's
/// window in ways of its own. Either covers `Inside`. It ends with this object, and the desktop must outlive it.
class OtherProgram {
public:
    static constexpr Platform::ScreenPoint Inside{200, 200};

    /// Waits for its window.
    explicit OtherProgram(NestedDesktop& desktop);

    [[nodiscard]] Platform::WindowId Window() const { return _window; }

    /// All that has been typed into it.
    [[nodiscard]] std::string Typed() const;

    /// Presses Ctrl+S, which has Notepad keep what has been typed, as a player does before logging off: Notepad would
    /// hold the log-off up to ask. The neighbour ignores it.
    void Save();

private:
    NestedDesktop& _desktop;
    std::filesystem::path _file; ///< Notepad's
    std::unique_ptr<ChildProcess> _process;
    Platform::WindowId _window;
};

} // namespace Noruk::Testing
