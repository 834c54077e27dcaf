#include "services/ChatLog.h"

#include <algorithm>
#include <utility>

namespace Noruk::Game {

ChatLog::ChatLog(std::string status) : _status(std::move(status)) {}

bool ChatLog::Append(ChatLine line) {
    if (!line.MessageId.empty() && std::ranges::find(_lines, line.MessageId, &ChatLine::MessageId) != _lines.end()) {
        return false;
    }
    if (_lines.size() == KeepLines) {
        _lines.erase(_lines.begin());
    }
    _lines.push_back(std::move(line));
    ++_version;
    return true;
}

void ChatLog::RemovePlayer(std::string_view playerId) {
    std::erase_if(_lines, [&](const ChatLine& line) { return line.PlayerId == playerId; });
    ++_version;
}

void ChatLog::SetStatus(std::optional<std::string> status) {
    _status = std::move(status);
    ++_version;
}

} // namespace Noruk::Game
