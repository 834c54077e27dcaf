#pragma once

#include "platform/desktop/TextQuestion.h"

#include <windows.h>

#include <optional>
#include <string>

/// The system's modal dialog for one line of text, built in memory at each call.
namespace Noruk::Platform::NativeInputDialog {

/// The text on OK; nothing when the dialog is cancelled or cannot be made.
[[nodiscard]] std::optional<std::string> Show(HWND widget, const TextQuestion& question);

} // namespace Noruk::Platform::NativeInputDialog
