#pragma once

#include "engine/Task.h"
#include "platform/desktop/TextQuestion.h"

namespace Noruk::Game {

/// Asks the player for a line of text.
class Prompter {
public:
    virtual ~Prompter() = default;

    /// None when the player cancels, or is still being asked something else.
    virtual Engine::Task<std::optional<std::string>> Ask(Platform::TextQuestion question) = 0;
};

} // namespace Noruk::Game
