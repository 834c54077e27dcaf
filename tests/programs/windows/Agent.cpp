// Does for the desktop tests what can only be done from inside Wine.
//
//   agent key|click    presses a key or the left button, as a macro program would
//   agent foreground   prints the X11 window behind Windows' foreground window

#include <windows.h>

#include <array>
#include <cstdio>
#include <string_view>

namespace {

int Send(std::array<INPUT, 2> press) {
    return SendInput(press.size(), press.data(), sizeof(INPUT)) == press.size() ? 0 : 1;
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
    std::printf("foreground: %lu\n", HandleToULong(GetPropW(GetForegroundWindow(), L"__wine_x11_whole_window")));
}
