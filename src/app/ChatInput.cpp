#include "app/ChatInput.h"

#include "base/Text.h"
#include "panel/WidgetPanel.h"
#include "platform/DesktopWidgetWindow.h"
#include "services/ChatService.h"

namespace Noruk::Game {

ChatInput::ChatInput(ChatService* chat, Platform::DesktopWidgetWindow* window, WidgetPanel& panel, Engine::Input& input,
                     const Engine::Clock& clock)
    : _chat(chat), _window(window), _panel(panel), _input(input), _clock(clock) {
    if (chat) {
        _listening += chat->SendFailed.Subscribe([this](const std::string& line) {
            if (_draft.empty()) {
                _draft = line;
            }
        });
    }
    if (chat && window) {
        window->SetTypingArea(
            [&panel](Engine::Vec2 screen) { return panel.IsShowingChat() && panel.IsOnChatInput(screen); });
    }
}

ChatInput::~ChatInput() {
    if (_chat && _window) {
        _window->SetTypingArea({});
    }
}

void ChatInput::Tick(double now) {
    // The window takes the keyboard as a press on the draft box lands, and the box's click may never follow.
    if (_window && !_typing && !_keyboard && _window->HasKeyboardFocus()) {
        Begin();
    }
    if (_keyboard) {
        TickKeyboard();
    } else if (_typing) {
        TickTyping(now);
    }
    const std::string_view composition = _typing ? std::string_view(_input.Frame().Composition) : std::string_view();
    _panel.SetChatDraft(_draft, composition, _typing || _keyboard);
}

void ChatInput::Dismiss() {
    _keyboard.reset();
    if (std::exchange(_typing, false)) {
        _input.SetTyping(false);
        _window->EndKeyboardFocus();
    }
}

void ChatInput::Begin() {
    if (!_chat) {
        return;
    }
    if (_input.HasScreenKeyboard()) {
        if (!_keyboard) {
            _keyboard = _input.OpenScreenKeyboard({.Text = _draft, .MaxLength = DraftMax, .ShowsOwnField = false});
        }
    } else if (_window) {
        _window->BeginKeyboardFocus();
        _input.SetTyping(true);
        _typing = true;
        _typingSince = _clock.Now();
    }
}

void ChatInput::TickKeyboard() {
    using Status = Engine::ScreenKeyboard::Status;
    _draft = Base::Truncate(_keyboard->Text(), DraftMax);
    const Status status = _panel.IsShowingChat() ? _keyboard->GetStatus() : Status::Cancelled;
    if (status == Status::Done) {
        Send();
    }
    if (status != Status::Visible) {
        Dismiss();
    }
}

void ChatInput::TickTyping(double now) {
    const Engine::InputFrame& frame = _input.Frame();
    const bool lostFocus = !frame.HasFocus && now - _typingSince > FocusGraceSeconds;
    if (lostFocus || frame.EscapePressed || !_panel.IsShowingChat()) {
        Dismiss();
        return;
    }
    for (const char32_t character : Base::ToUtf32(frame.TypedText)) {
        Type(character);
    }
}

void ChatInput::Type(char32_t character) {
    if (character == '\b') {
        Base::PopCharacter(_draft);
    } else if (character == '\n' || character == '\r') {
        Send();
    } else if (!Base::IsControl(character)) {
        Base::AppendCharacter(_draft, character);
        _draft.resize(Base::Truncate(_draft, DraftMax).size());
    }
}

void ChatInput::Send() {
    if (!_chat) {
        return;
    }
    // The draft is empty while the chat has the line, in case the sending fails at once.
    std::string line = std::exchange(_draft, {});
    const std::optional<std::string> refusal = _chat->Send(line, _clock.Now());
    if (!refusal) {
        _keyboard.reset(); // It still holds the line, and would put it back into the draft.
    } else {
        _draft = std::move(line);
        if (!refusal->empty()) {
            _panel.ShowFeedback(*refusal);
        }
    }
}

} // namespace Noruk::Game
