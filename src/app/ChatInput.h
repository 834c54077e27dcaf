#pragma once

#include "base/Event.h"
#include "engine/Clock.h"
#include "engine/Input.h"

#include <memory>
#include <string>
#include <string_view>

namespace Noruk::Platform {
class DesktopWidgetWindow;
}

namespace Noruk::Game {

class ChatService;
class WidgetPanel;

/// Edits the chat draft and hands it to the chat. The widget never holds the keyboard by itself, so typing is a mode:
/// a click on the draft box takes the focus, or opens a phone's keyboard, until the player leaves. The draft outlasts
/// the mode.
class ChatInput {
public:
    static constexpr int DraftMax = 60;
    /// The focus takes a moment to arrive.
    static constexpr double FocusGraceSeconds = 0.5;

    /// Without a chat it does nothing, and without a window only an on-screen keyboard can type.
    ChatInput(ChatService* chat, Platform::DesktopWidgetWindow* window, WidgetPanel& panel, Engine::Input& input,
              const Engine::Clock& clock);
    ChatInput(const ChatInput&) = delete;
    ChatInput& operator=(const ChatInput&) = delete;
    ~ChatInput();

    /// Takes this frame's typing, and shows the draft in the panel.
    void Tick(double now);
    /// Starts typing: takes the focus, or opens a phone's keyboard.
    void Begin();
    /// Hands the draft to the chat, and keeps it when the chat refuses it. A line whose sending fails later comes back
    /// to the draft, unless the player has begun another.
    void Send();
    /// Ends typing of either kind.
    void Dismiss();

    [[nodiscard]] const std::string& Draft() const { return _draft; }

private:
    void TickKeyboard();
    void TickTyping(double now);
    void Type(char32_t character);

    ChatService* _chat;
    Platform::DesktopWidgetWindow* _window;
    WidgetPanel& _panel;
    Engine::Input& _input;
    const Engine::Clock& _clock;
    std::unique_ptr<Engine::ScreenKeyboard> _keyboard;
    bool _typing = false;
    double _typingSince = 0;
    std::string _draft;
    Base::Subscriptions _listening;
};

} // namespace Noruk::Game
