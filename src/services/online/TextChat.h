#pragma once

#include "base/Event.h"
#include "engine/Task.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Noruk::Game {

class OnlineSession;

struct ChatMessage {
    std::string SenderPlayerId;
    std::string SenderDisplayName; ///< The sender's player name at the time, with its "#" suffix.
    std::string ChannelName;
    std::string Text;
    bool FromSelf = false;
    std::int64_t ReceivedTime = 0; ///< Unix seconds, by the back end's clock.
    std::string MessageId;
    std::string Metadata;
};

/// Text channels shared by all players. A joined channel is listened to until log-out, through any loss of the
/// network, and what was said meanwhile is delivered afterwards. Every task fails with a ServiceError.
class TextChat {
public:
    explicit TextChat(OnlineSession& session) : _session(session) {}

    /// Raised on the main thread for every line of a joined channel, the player's own included.
    Base::Event<const ChatMessage&> MessageReceived;

    [[nodiscard]] bool IsLoggedIn() const { return _loggedIn; }
    [[nodiscard]] bool HasJoined(const std::string& channel) const { return _listeners.contains(channel); }

    /// Sets whose lines are withheld. No name is passed: the back end shows a sender under their player name.
    Engine::Task<> LogIn(std::vector<std::string> blockedPlayerIds);
    /// Leaves every channel. Needs no network and cannot fail. Not from within `MessageReceived`.
    void LogOut();

    Engine::Task<> JoinChannel(std::string channel);
    /// The last `limit` lines (1 to 100), oldest first.
    Engine::Task<std::vector<ChatMessage>> GetHistory(std::string channel, int limit);
    /// `metadata` is empty, or "noruk-system" for an announcement.
    Engine::Task<> Send(std::string channel, std::string text, std::string metadata = {});
    Engine::Task<> BlockPlayer(std::string playerId);

private:
    Engine::Task<> Listen(std::string channel, std::int64_t cursor);

    OnlineSession& _session;
    bool _loggedIn = false;
    std::map<std::string, Engine::Task<>> _listeners; ///< By channel.
};

} // namespace Noruk::Game
