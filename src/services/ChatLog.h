#pragma once

#include "services/ChatLine.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Noruk::Game {

/// What the chat tab shows: the latest lines, and why the chat cannot be used when it cannot. Unlike the other
/// services' snapshots it changes in place; a reader redraws when `Version` has moved.
class ChatLog {
public:
    static constexpr std::size_t KeepLines = 60;

    ChatLog() = default;
    explicit ChatLog(std::string status);

    /// Oldest first.
    [[nodiscard]] const std::vector<ChatLine>& Lines() const { return _lines; }
    [[nodiscard]] const std::optional<std::string>& Status() const { return _status; }
    [[nodiscard]] int Version() const { return _version; }

    /// Adds the line, pushing out the oldest of a full log. False for a message that is listed already.
    bool Append(ChatLine line);
    void RemovePlayer(std::string_view playerId);
    void SetStatus(std::optional<std::string> status);

private:
    std::vector<ChatLine> _lines;
    std::optional<std::string> _status;
    int _version = 0;
};

} // namespace Noruk::Game
