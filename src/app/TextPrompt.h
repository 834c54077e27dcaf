#pragma once

#include "engine/Host.h"
#include "engine/Task.h"
#include "platform/DesktopWidgetWindow.h"
#include "platform/desktop/TextQuestion.h"

namespace Noruk::Game {

/// Asks one question at a time: in the widget's modal dialog, or else on a phone's keyboard.
class TextPrompt {
public:
    [[nodiscard]] static bool Supported(Engine::Host& host, const Platform::DesktopWidgetWindow* window);

    /// `window` may be null. `tell` shows the question while the keyboard, which has no room for it, is open.
    TextPrompt(Engine::Host& host, Platform::DesktopWidgetWindow* window, std::function<void(const std::string&)> tell)
        : _host(host), _window(window), _tell(std::move(tell)) {}

    /// None when the player cancels, or is still being asked something else.
    Engine::Task<std::optional<std::string>> Ask(Platform::TextQuestion question);
    [[nodiscard]] bool Busy() const { return _keyboard != nullptr; }

    /// Makes the questions asked while it lives one conversation, as `DesktopWidgetWindow::ModalSpan` does. Let it go
    /// before the conversation waits for anything else.
    using Conversation = std::optional<Platform::DesktopWidgetWindow::ModalSpan>;
    [[nodiscard]] Conversation HoldConversation() {
        return _window ? Conversation(std::in_place, *_window) : std::nullopt;
    }

private:
    Engine::Host& _host;
    Platform::DesktopWidgetWindow* _window;
    std::function<void(const std::string&)> _tell;
    std::unique_ptr<Engine::ScreenKeyboard> _keyboard;
};

} // namespace Noruk::Game
