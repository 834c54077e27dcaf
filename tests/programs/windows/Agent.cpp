// Does for the desktop tests what can only be done from inside Wine.
//
//   agent key|click    presses a key or the left button, as a macro program would
//   agent foreground   prints the X11 window behind Windows' foreground window
//   agent notepad      prints the text in Notepad, after "typed: "

#include <windows.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

int Send(std::array<INPUT, 2> press) {
    return SendInput(press.size(), press.data(), sizeof(INPUT)) == press.size() ? 0 : 1;
}

/// An edit box of another program answers only the message, not `GetWindowTextW`.
std::string TextOf(HWND edit) {
    std::wstring text(SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0) + 1, L'\0');
    text.resize(SendMessageW(edit, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    std::string utf8(
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr),
        '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(),
                        static_cast<int>(utf8.size()), nullptr, nullptr);
    return utf8;
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view task = argc > 1 ? argv[1] : "";
    if (task == "key") {
        return Send({INPUT{.type = INPUT_KEYBOARD, .ki = {.wVk = 'I'}},
                     INPUT{.type = INPUT_KEYBOARD, .ki = {.wVk = 'I', .dwFlags = KEYEVENTF_KEYUP}}});
    }
    if (task == "click") {
        return Send({INPUT{.type = INPUT_MOUSE, .mi = {.dwFlags = MOUSEEVENTF_LEFTDOWN}},
                     INPUT{.type = INPUT_MOUSE, .mi = {.dwFlags = MOUSEEVENTF_LEFTUP}}});
    }
    if (task == "notepad") {
        const HWND edit = FindWindowExW(FindWindowW(L"Notepad", nullptr), nullptr, L"Edit", nullptr);
        std::printf("typed: %s\n", edit ? TextOf(edit).c_str() : "");
        return edit ? 0 : 1;
    }
    std::printf("foreground: %lu\n", HandleToULong(GetPropW(GetForegroundWindow(), L"__wine_x11_whole_window")));
}
