#include "os/Process.h"

namespace Noruk::Os {

// Backslashes are plain characters, except that a run of them before a quote, the closing one too, is halved.
std::string QuoteArgument(std::string_view text) {
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char character : text) {
        if (character == '"') {
            quoted.append(backslashes + 1, '\\');
        }
        backslashes = character == '\\' ? backslashes + 1 : 0;
        quoted += character;
    }
    return quoted.append(backslashes, '\\') + '"';
}

} // namespace Noruk::Os
