#include "engine/headless/ScriptedInput.h"

namespace Noruk::Engine {

namespace {

class ScriptedKeyboard final : public ScreenKeyboard {
public:
    explicit ScriptedKeyboard(std::shared_ptr<ScriptedInput::Keyboard> state) : _state(std::move(state)) {}

    [[nodiscard]] std::string Text() const override { return _state->Text; }
    [[nodiscard]] Status GetStatus() const override { return _state->Status; }

private:
    std::shared_ptr<ScriptedInput::Keyboard> _state;
};

} // namespace

std::unique_ptr<ScreenKeyboard> ScriptedInput::OpenScreenKeyboard(const ScreenKeyboard::Options& options) {
    if (!_hasScreenKeyboard) {
        return nullptr;
    }
    if (Keyboard* previous = OpenKeyboard()) {
        previous->Status = ScreenKeyboard::Status::LostFocus;
    }
    auto keyboard = std::make_shared<Keyboard>(Keyboard{options, options.Text});
    _keyboard = keyboard;
    return std::make_unique<ScriptedKeyboard>(std::move(keyboard));
}

} // namespace Noruk::Engine
