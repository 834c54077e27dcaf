#pragma once

#include "engine/InputQueue.h"

namespace Noruk::Engine {

/// Input from a script, with a phone's on-screen keyboard when asked for. What is fed shows after `BeginFrame`.
class ScriptedInput final : public InputQueue {
public:
    /// The open keyboard: the script sets the text and the status.
    struct Keyboard {
        ScreenKeyboard::Options OpenedWith;
        std::string Text;
        ScreenKeyboard::Status Status = ScreenKeyboard::Status::Visible;
    };

    explicit ScriptedInput(bool hasScreenKeyboard = false) : _hasScreenKeyboard(hasScreenKeyboard) {}

    [[nodiscard]] bool HasScreenKeyboard() const override { return _hasScreenKeyboard; }
    [[nodiscard]] std::unique_ptr<ScreenKeyboard> OpenScreenKeyboard(const ScreenKeyboard::Options& options) override;

    /// Null while none is open.
    [[nodiscard]] Keyboard* OpenKeyboard() const { return _keyboard.lock().get(); }

private:
    bool _hasScreenKeyboard;
    std::weak_ptr<Keyboard> _keyboard;
};

} // namespace Noruk::Engine
