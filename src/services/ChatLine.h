#pragma once

#include <cstdint>
#include <string>

namespace Noruk::Game {

/// One line of the lobby chat, ready to be shown: the name is shortened and the text is masked.
struct ChatLine {
    std::string PlayerId; ///< Empty when the sender is unknown.
    std::string Name;
    std::string Text;
    std::string MessageId; ///< Empty for a line that never left this machine.
    bool FromSelf = false;
    std::int64_t Time = 0; ///< Unix seconds.
    bool IsSystem = false; ///< An announcement of the game's, not something the player typed.

    /// Local "14:05" for a line of the same day as `nowSeconds`, otherwise "3/7 14:05".
    [[nodiscard]] std::string TimeText(std::int64_t nowSeconds) const;

    /// The text, inside a congratulation when the line is an announcement.
    [[nodiscard]] std::string Display() const;

    [[nodiscard]] bool operator==(const ChatLine&) const = default;
};

} // namespace Noruk::Game
