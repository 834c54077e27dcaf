#include "app/TextPrompt.h"

#include "platform/DesktopWidgetWindow.h"

namespace Noruk::Game {

using Status = Engine::ScreenKeyboard::Status;

bool TextPrompt::Supported(Engine::Host& host, const Platform::DesktopWidgetWindow* window) {
    return window || (host.Info().IsPhone && host.GetInput().HasScreenKeyboard());
}

Engine::Task<std::optional<std::string>> TextPrompt::Ask(Platform::TextQuestion question) {
    if (_window) {
        co_return _window->PromptText(question.Title, question.Prompt, question.Initial, question.MaxLength,
                                      question.Password);
    }
    if (Busy() || !_host.GetInput().HasScreenKeyboard()) {
        co_return std::nullopt;
    }

    _tell(question.Title + "  " + question.Prompt);
    _keyboard = _host.GetInput().OpenScreenKeyboard({.Text = question.Initial,
                                                     .Placeholder = question.Prompt,
                                                     .MaxLength = question.MaxLength,
                                                     .Masked = question.Password});
    if (!_keyboard) {
        co_return std::nullopt;
    }

    Engine::Task<> closed = _host.GetScheduler().Until([this] { return _keyboard->GetStatus() != Status::Visible; });
    co_await std::move(closed);
    const auto keyboard = std::move(_keyboard);
    co_return keyboard->GetStatus() == Status::Done ? std::optional(keyboard->Text()) : std::nullopt;
}

} // namespace Noruk::Game
