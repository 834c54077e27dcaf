#pragma once

#include "engine/canvas/Picture.h"
#include "platform/desktop/InputSource.h"
#include "platform/desktop/NativeWindow.h"
#include "support/posix/ChildProcess.h"

#include <filesystem>
#include <memory>

namespace Noruk::Testing {

/// A real desktop without a screen (see scripts/desktop): an X server with a window manager and a compositor, a data
/// folder, and a keyboard and mouse that its programs take for hardware. Any number can run at once.
///
/// The test itself is always a Linux program. With NORUK_WINDOWS_BUILD naming the Windows build's folder, the programs
/// that it starts are that build's, under Wine, so one test covers both. Wine's hooks see input only over one of its
/// own windows: start an `OtherProgram` to have another program to work in.
///
/// Input has reached the X server when a call returns. Programs react later, so ask with `Eventually`. What the
/// desktop itself fails to do throws.
class NestedDesktop {
public:
    static constexpr Platform::ScreenRect Screen{0, 0, 1280, 800};

    NestedDesktop();
    NestedDesktop(const NestedDesktop&) = delete;
    NestedDesktop& operator=(const NestedDesktop&) = delete;
    ~NestedDesktop();

    // Programs

    [[nodiscard]] static bool RunsWindowsBuild();

    /// The file of a program of the build, such as "bin/noruk".
    [[nodiscard]] static std::filesystem::path ProgramFile(std::string_view program);

    /// Starts a program of the build, or one named by its whole path without ".exe". `variables` are as for
    /// `ChildProcess`.
    [[nodiscard]] std::unique_ptr<ChildProcess> Start(std::string_view program,
                                                      const std::vector<std::string>& arguments = {},
                                                      const std::vector<std::string>& variables = {}) const;

    /// Starts one of Wine's own programs, such as "notepad"; only with the Windows build.
    [[nodiscard]] std::unique_ptr<ChildProcess> StartWineProgram(std::string_view program,
                                                                 const std::vector<std::string>& arguments = {}) const;

    /// Runs the Windows build's "tests/agent" with this task, and hands it back once it has ended well.
    std::unique_ptr<ChildProcess> RunAgent(const std::string& task) const;

    /// Runs a Linux tool, such as xmodmap, on this desktop and returns what it wrote.
    std::string RunTool(std::vector<std::string> command) const;

    /// Where the game keeps its files here; it may not exist yet.
    [[nodiscard]] std::filesystem::path DataFolder() const;

    // Windows

    /// The windows on the screen with this title, from the bottom up.
    [[nodiscard]] std::vector<Platform::WindowId> Windows(std::string_view title) const;
    [[nodiscard]] Platform::WindowId WaitForWindow(std::string_view title) const;

    /// Without the window manager's frame.
    [[nodiscard]] Platform::ScreenRect Bounds(Platform::WindowId window) const;

    /// The window that gets what is typed; under Wine, Windows' foreground window.
    [[nodiscard]] Platform::WindowId Focus() const;

    /// As the close button does.
    void Close(Platform::WindowId window);

    /// What the player sees there, transparency included.
    [[nodiscard]] Engine::Picture Screenshot(Platform::ScreenRect area = Screen) const;
    [[nodiscard]] std::uint32_t RgbAt(Platform::ScreenPoint point) const;

    // Real input. Keys have X11's names: "a", "Return", "Escape".

    void MoveTo(Platform::ScreenPoint point);
    void ButtonDown(Platform::MouseButton button = Platform::MouseButton::Left);
    void ButtonUp(Platform::MouseButton button = Platform::MouseButton::Left);
    void Click(Platform::ScreenPoint point, Platform::MouseButton button = Platform::MouseButton::Left);
    void TurnWheel(int notches);
    void KeyDown(const char* name);
    void KeyUp(const char* name);
    /// Under Wine, these first aim the keyboard at Windows' foreground window, as Wine itself does only for a click on
    /// it. Not `aimed`, keys go where the keyboard is, as a player's do.
    void PressKey(const char* name, int times = 1, bool aimed = true);

    /// Any text, Korean too, one key a character.
    void Type(std::string_view text, bool aimed = true);

    // Injected input, as a macro program would make it

    void InjectKey();
    void InjectClick();

private:
    struct Servers;

    void Stop();
    void SendButton(unsigned int button, bool down);
    void SendKey(unsigned int code, bool down);
    void AimKeyboard();
    void Tap(unsigned long symbol);
    [[nodiscard]] unsigned int KeyFor(unsigned long symbol);
    [[nodiscard]] std::string Variable(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> Variables() const;

    ChildProcess _script;
    std::unique_ptr<Servers> _servers;
};

} // namespace Noruk::Testing
