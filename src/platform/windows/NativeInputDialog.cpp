#include "platform/windows/NativeInputDialog.h"

#include "base/Text.h"
#include "core/L.h"
#include "platform/windows/Wide.h"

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

/// What one run of the dialog asks and gets.
struct Exchange {
    const TextQuestion& Question;
    std::optional<std::string> Answer{};
};

void Prepare(HWND dialog, const TextQuestion& question) {
    SetDlgItemTextW(dialog, IdPrompt, Wide(question.Prompt).c_str());
    SetDlgItemTextW(dialog, IdEdit, Wide(question.Initial).c_str());
    SendDlgItemMessageW(dialog, IdEdit, EM_LIMITTEXT, static_cast<WPARAM>(question.MaxLength), 0);
    SendDlgItemMessageW(dialog, IdEdit, EM_SETSEL, 0, -1);
    SetForegroundWindow(dialog);
    SetFocus(GetDlgItem(dialog, IdEdit));
}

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

INT_PTR CALLBACK DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        Prepare(dialog, reinterpret_cast<Exchange*>(lParam)->Question);
        return FALSE; // The focus has been set.
    }
    const WORD id = LOWORD(wParam);
    if (message != WM_COMMAND || (id != IDOK && id != IDCANCEL)) {
        return FALSE;
    }
    if (id == IDOK) {
        auto& exchange = *reinterpret_cast<Exchange*>(GetWindowLongPtrW(dialog, DWLP_USER));
        exchange.Answer = ReadAnswer(dialog, exchange.Question.MaxLength);
    }
    Overwrite(dialog);
    EndDialog(dialog, id);
    return TRUE;
}

} // namespace

std::optional<std::string> NativeInputDialog::Show(HWND widget, const TextQuestion& question) {
    const DWORD editStyle = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | (question.Password ? ES_PASSWORD : 0);
    const DialogTemplate layout(
        question.Title, {0, 0, 200, 66},
        {
            {IdPrompt, ControlClass::Static, 0, {7, 7, 186, 10}},
            {IdEdit, ControlClass::Edit, editStyle, {7, 20, 186, 13}},
            {IDOK, ControlClass::Button, WS_TABSTOP | BS_DEFPUSHBUTTON, {89, 44, 50, 14}, L::T("확인")},
            {IDCANCEL, ControlClass::Button, WS_TABSTOP, {143, 44, 50, 14}, L::T("취소")},
        });
    Exchange exchange{question};
    // A window manager gives the keyboard to a new window only if the window that owns it has the keyboard or if it has
    // no owner, and hands it back to the owner when the window closes. The widget has the keyboard only for typing,
    // so otherwise the dialog stands alone, and disables the widget as it would its owner.
    const HWND owner = GetForegroundWindow() == widget ? widget : nullptr;
    if (!owner) {
        EnableWindow(widget, FALSE);
    }
    DialogBoxIndirectParamW(nullptr, layout.Get(), owner, DialogProcedure, reinterpret_cast<LPARAM>(&exchange));
    if (!owner) {
        EnableWindow(widget, TRUE);
    }
    return std::move(exchange.Answer);
}

} // namespace Noruk::Platform
