#include "platform/windows/NativeInputDialog.h"

#include "base/Text.h"
#include "core/L.h"
#include "platform/windows/Wide.h"

#include <utility>
#include <vector>

namespace Noruk::Platform {
namespace {

constexpr WORD IdEdit = 100;
constexpr WORD IdPrompt = 101;
constexpr WORD FontPoints = 9;

enum class ControlClass : WORD { Button = 0x80, Edit = 0x81, Static = 0x82 };

/// In dialog units.
struct Box {
    WORD X, Y, Width, Height;
};

struct Control {
    WORD Id;
    ControlClass Class;
    DWORD Style;
    Box Place;
    std::string Text{};
};

/// A dialog template in the system's format, which is made of 16-bit words.
class DialogTemplate {
public:
    DialogTemplate(std::string_view title, Box place, std::initializer_list<Control> controls) {
        AddStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_CENTER | DS_MODALFRAME | DS_SETFONT);
        Add({static_cast<WORD>(controls.size()), place.X, place.Y, place.Width, place.Height, NoMenu, DialogClass});
        AddText(title);
        Add({FontPoints});
        AddText("Malgun Gothic");
        for (const Control& control : controls) {
            AddControl(control);
        }
    }

    [[nodiscard]] const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(_words.data()); }

private:
    static constexpr WORD NoMenu = 0;
    static constexpr WORD DialogClass = 0;
    static constexpr WORD AtomFollows = 0xFFFF;
    static constexpr WORD NoCreationData = 0;

    void AddControl(const Control& control) {
        // Each control starts on a multiple of four bytes.
        _words.resize(_words.size() + _words.size() % 2);
        const Box& place = control.Place;
        AddStyle(WS_CHILD | WS_VISIBLE | control.Style);
        Add({place.X, place.Y, place.Width, place.Height, control.Id, AtomFollows, static_cast<WORD>(control.Class)});
        AddText(control.Text);
        Add({NoCreationData});
    }

    /// The style, and an empty extended style.
    void AddStyle(DWORD style) { Add({LOWORD(style), HIWORD(style), 0, 0}); }

    void AddText(std::string_view text) {
        for (const char16_t unit : Base::ToUtf16(text)) {
            _words.push_back(unit);
        }
        _words.push_back(0);
    }

    void Add(std::initializer_list<WORD> words) { _words.insert(_words.end(), words); }

    std::vector<WORD> _words;
};

/// What one question asks and gets.
struct Exchange {
    const TextQuestion& Question;
    std::optional<std::string> Answer{};
    bool Done = false;
};

std::string ReadAnswer(HWND dialog, int maxLength) {
    std::u16string units(static_cast<std::size_t>(maxLength) + 1, u'\0');
    const UINT length = GetDlgItemTextW(dialog, IdEdit, reinterpret_cast<wchar_t*>(units.data()), maxLength + 1);
    std::string answer = Base::ToUtf8(std::u16string_view(units.data(), length));
    SecureZeroMemory(units.data(), units.size() * sizeof(char16_t));
    return answer;
}

/// The edit box frees its text without clearing it, and the text is often a password.
void Overwrite(HWND dialog) {
    const int length = GetWindowTextLengthW(GetDlgItem(dialog, IdEdit));
    SetDlgItemTextW(dialog, IdEdit, std::wstring(static_cast<std::size_t>(length), L' ').c_str());
}

INT_PTR CALLBACK DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    const WORD id = LOWORD(wParam);
    auto* exchange = reinterpret_cast<Exchange*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (message != WM_COMMAND || (id != IDOK && id != IDCANCEL) || !exchange || exchange->Done) {
        return FALSE;
    }
    if (id == IDOK) {
        exchange->Answer = ReadAnswer(dialog, exchange->Question.MaxLength);
    }
    Overwrite(dialog);
    exchange->Done = true;
    return TRUE;
}

} // namespace

std::optional<std::string> NativeInputDialog::Ask(const TextQuestion& question) {
    if (!Open(question)) {
        return std::nullopt;
    }
    const HWND edit = GetDlgItem(_dialog, IdEdit);
    SetWindowTextW(_dialog, Wide(question.Title).c_str());
    SetDlgItemTextW(_dialog, IdPrompt, Wide(question.Prompt).c_str());
    SendMessageW(edit, EM_SETPASSWORDCHAR, question.Password ? _passwordCharacter : 0, 0);
    SetWindowTextW(edit, Wide(question.Initial).c_str());
    SendMessageW(edit, EM_LIMITTEXT, static_cast<WPARAM>(question.MaxLength), 0);
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SetForegroundWindow(_dialog);
    SetFocus(edit);

    Exchange exchange{question};
    SetWindowLongPtrW(_dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(&exchange));
    MSG message{};
    while (!exchange.Done) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            if (got == 0) {
                PostQuitMessage(static_cast<int>(message.wParam)); // For the loop that is waiting for it.
            }
            break;
        }
        if (!IsDialogMessageW(_dialog, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    SetWindowLongPtrW(_dialog, DWLP_USER, 0);
    if (!exchange.Done) {
        Close();
    }
    return std::move(exchange.Answer);
}

bool NativeInputDialog::Open(const TextQuestion& question) {
    if (_dialog) {
        return true;
    }
    const DialogTemplate layout(
        question.Title, {0, 0, 200, 66},
        {
            {IdPrompt, ControlClass::Static, 0, {7, 7, 186, 10}},
            {IdEdit, ControlClass::Edit, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_PASSWORD, {7, 20, 186, 13}},
            {IDOK, ControlClass::Button, WS_TABSTOP | BS_DEFPUSHBUTTON, {89, 44, 50, 14}, L::T("확인")},
            {IDCANCEL, ControlClass::Button, WS_TABSTOP, {143, 44, 50, 14}, L::T("취소")},
        });
    // A window manager gives the keyboard to a new window only if the window that owns it has the keyboard or if it has
    // no owner, and hands it back to the owner when the window closes. The widget has the keyboard only for typing,
    // so otherwise the dialog stands alone. Either way the widget takes no clicks while it is up, as an owner would
    // not.
    const HWND owner = GetForegroundWindow() == _widget ? _widget : nullptr;
    _dialog = CreateDialogIndirectParamW(nullptr, layout.Get(), owner, DialogProcedure, 0);
    if (!_dialog) {
        return false;
    }
    _passwordCharacter = SendDlgItemMessageW(_dialog, IdEdit, EM_GETPASSWORDCHAR, 0, 0);
    EnableWindow(_widget, FALSE);
    ShowWindow(_dialog, SW_SHOW);
    return true;
}

// The widget comes back first, so that the system can hand the keyboard to it when the dialog was its own.
void NativeInputDialog::Close() {
    if (_dialog) {
        EnableWindow(_widget, TRUE);
        DestroyWindow(std::exchange(_dialog, nullptr));
    }
}

} // namespace Noruk::Platform
