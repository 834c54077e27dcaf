#pragma once

#include "platform/desktop/TextQuestion.h"

#include <windows.h>

#include <optional>
#include <string>

namespace Noruk::Platform {

/// The system's modal dialog for one line of text, built in memory. It stays on the screen from one question to the
/// next until it is closed: a window manager hands the keyboard back to the window that had it as a dialog closes, and
/// may do so only after the next dialog has taken it. Main thread only; the widget must outlive it.
class NativeInputDialog {
public:
    explicit NativeInputDialog(HWND widget) : _widget(widget) {}
    NativeInputDialog(const NativeInputDialog&) = delete;
    NativeInputDialog& operator=(const NativeInputDialog&) = delete;
    ~NativeInputDialog() { Close(); }

    /// The text on OK; nothing when the dialog is cancelled or cannot be made.
    [[nodiscard]] std::optional<std::string> Ask(const TextQuestion& question);

    void Close();

private:
    /// Makes the dialog, with the keyboard, unless it is up already.
    [[nodiscard]] bool Open(const TextQuestion& question);

    HWND _widget;
    HWND _dialog = nullptr;
    WPARAM _passwordCharacter = 0;
};

} // namespace Noruk::Platform
