#include "platform/windows/LowLevelHooks.h"

#include "platform/desktop/PreciseClock.h"
#include "platform/input/HookLog.h"

#include <optional>

namespace Noruk::Platform {
namespace {

/// Windows silently removes a hook that was once slow to answer, so both are put in place anew now and then.
constexpr UINT RehookIntervalMs = 300'000;

/// A hook procedure gets no context, but it runs on the thread that installed it.
thread_local const InputSource::Listener* threadListener = nullptr;

std::optional<InputEvent> Translate(WPARAM message, const KBDLLHOOKSTRUCT& key) {
    const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    if (!down && message != WM_KEYUP && message != WM_SYSKEYUP) {
        return std::nullopt;
    }
    return InputEvent{
        .Kind = down ? InputKind::KeyDown : InputKind::KeyUp,
        .Key = static_cast<int>(key.vkCode),
        .Injected = (key.flags & LLKHF_INJECTED) != 0,
    };
}

std::optional<InputEvent> Translate(WPARAM message, const MSLLHOOKSTRUCT& mouse) {
    static constexpr struct {
        WPARAM Message;
        InputKind Kind;
        MouseButton Button = MouseButton::Left;
    } Meanings[] = {
        {WM_MOUSEMOVE, InputKind::MouseMove},
        {WM_LBUTTONDOWN, InputKind::ButtonDown, MouseButton::Left},
        {WM_LBUTTONUP, InputKind::ButtonUp, MouseButton::Left},
        {WM_RBUTTONDOWN, InputKind::ButtonDown, MouseButton::Right},
        {WM_RBUTTONUP, InputKind::ButtonUp, MouseButton::Right},
        {WM_MBUTTONDOWN, InputKind::ButtonDown, MouseButton::Middle},
        {WM_MBUTTONUP, InputKind::ButtonUp, MouseButton::Middle},
        {WM_XBUTTONDOWN, InputKind::ButtonDown, MouseButton::Extra},
        {WM_XBUTTONUP, InputKind::ButtonUp, MouseButton::Extra},
        {WM_MOUSEWHEEL, InputKind::Wheel},
    };
    for (const auto& meaning : Meanings) {
        if (meaning.Message == message) {
            return InputEvent{
                .Kind = meaning.Kind,
                .Button = meaning.Button,
                .Wheel = message == WM_MOUSEWHEEL ? GET_WHEEL_DELTA_WPARAM(mouse.mouseData) : 0,
                .Position = {mouse.pt.x, mouse.pt.y},
                .Injected = (mouse.flags & LLMHF_INJECTED) != 0,
            };
        }
    }
    return std::nullopt;
}

template <class Record>
LRESULT CALLBACK HookProcedure(int code, WPARAM message, LPARAM data) {
    if (code >= 0) {
        const Record& record = *reinterpret_cast<const Record*>(data);
        if (std::optional<InputEvent> event = Translate(message, record)) {
            event->TimeMs = record.time;
            event->PreciseMs = PreciseNowMs();
            (*threadListener)(*event);
        }
    }
    return CallNextHookEx(nullptr, code, message, data);
}

/// One hook on every thread of the desktop.
class Hook {
public:
    Hook(int kind, HOOKPROC procedure, const char* label) : _kind(kind), _procedure(procedure), _label(label) {}
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;
    ~Hook() { Replace(nullptr); }

    /// The old hook goes only once the new one is there.
    bool Install() {
        const HHOOK hook = SetWindowsHookExW(_kind, _procedure, GetModuleHandleW(nullptr), 0);
        if (!hook) {
            const DWORD error = GetLastError();
            HookLog.Error("{0} 훅 설치 실패 (Win32 오류 {1})", _label, error);
            return false;
        }
        Replace(hook);
        return true;
    }

private:
    void Replace(HHOOK hook) {
        if (_hook) {
            UnhookWindowsHookEx(_hook);
        }
        _hook = hook;
    }

    int _kind;
    HOOKPROC _procedure;
    const char* _label;
    HHOOK _hook = nullptr;
};

void NameThread() {
    // Looked up, since the first releases of Windows 10 lack it.
    using SetDescription = HRESULT(WINAPI*)(HANDLE, PCWSTR);
    if (const FARPROC found = GetProcAddress(GetModuleHandleW(L"kernel32"), "SetThreadDescription")) {
        reinterpret_cast<SetDescription>(reinterpret_cast<void (*)()>(found))(GetCurrentThread(),
                                                                              L"Noruk.GlobalInputHook");
    }
}

} // namespace

void LowLevelHooks::Run(const Listener& listener, const std::function<void()>& ready) {
    NameThread();
    threadListener = &listener;

    // Peeking makes the message queue, which must be there before anybody can post to it.
    MSG message{};
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
    _threadId = GetCurrentThreadId();

    Hook keyboard(WH_KEYBOARD_LL, HookProcedure<KBDLLHOOKSTRUCT>, "키보드");
    Hook mouse(WH_MOUSE_LL, HookProcedure<MSLLHOOKSTRUCT>, "마우스");
    const bool hasKeyboard = keyboard.Install();
    if (mouse.Install() && hasKeyboard) {
        HookLog.Info("키보드·마우스 훅 설치");
    }
    ready();

    const UINT_PTR timer = SetTimer(nullptr, 0, RehookIntervalMs, nullptr);
    while (!_interrupted && GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_TIMER && !message.hwnd) {
            keyboard.Install();
            mouse.Install();
        } else {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    KillTimer(nullptr, timer);
}

void LowLevelHooks::Interrupt() {
    _interrupted = true;
    if (const DWORD thread = _threadId) {
        PostThreadMessageW(thread, WM_QUIT, 0, 0);
    }
}

bool LowLevelHooks::IsEngineWindowAt(ScreenPoint point) {
    // This asks only windows of the calling thread, which has none, so a hung program cannot hold up the hook.
    return _engineWindow && WindowFromPoint({point.X, point.Y}) == _engineWindow;
}

} // namespace Noruk::Platform
