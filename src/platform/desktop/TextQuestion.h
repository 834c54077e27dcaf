#pragma once

#include <string>

namespace Noruk::Platform {

/// What the text dialog asks. All texts are UTF-8 and already translated.
struct TextQuestion {
    std::string Title{};
    std::string Prompt{};
    std::string Initial{}; ///< Starts out selected, so that typing replaces it.
    int MaxLength = 1;
    bool Password = false;
};

} // namespace Noruk::Platform
