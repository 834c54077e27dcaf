#include "services/online/TextChat.h"

#include "engine/Failure.h"
#include "services/online/OnlineSession.h"

namespace Noruk::Game {
namespace {

using Engine::Task;

/// After a poll that failed in spite of the session's own repeats.
constexpr double RestSeconds = 10;

std::vector<ChatMessage> MessagesFrom(const Json& answer, const std::string& channel, const OnlineSession& session) {
    std::vector<ChatMessage> messages;
    for (const Json& line : Field<Json::array_t>(answer, "messages")) {
        const auto sender = Field<std::string>(line, "playerId");
        messages.push_back({.SenderPlayerId = sender,
                            .SenderDisplayName = Field<std::string>(line, "name"),
                            .ChannelName = channel,
                            .Text = Field<std::string>(line, "text"),
                            .FromSelf = session.Current() && session.Current()->Id == sender,
                            .ReceivedTime = Field<std::int64_t>(line, "at"),
                            .MessageId = Field<std::string>(line, "id"),
                            .Metadata = Field<std::string>(line, "metadata")});
    }
    return messages;
}

} // namespace

Task<> TextChat::LogIn(std::vector<std::string> blockedPlayerIds) {
    const Json arguments = {{"blocked", blockedPlayerIds}};
    co_await _session.Call("chat/login", arguments);
    _loggedIn = true;
}

void TextChat::LogOut() {
    _loggedIn = false;
    _listeners.clear();
}

Task<> TextChat::JoinChannel(std::string channel) {
    const Json arguments = {{"channel", channel}};
    const Json answer = co_await _session.Call("chat/join", arguments);
    if (!_loggedIn) {
        throw ServiceError("signed_out", "not logged in to the chat");
    }
    if (!HasJoined(channel)) {
        _listeners[channel] = Listen(channel, Field<std::int64_t>(answer, "cursor"));
    }
}

Task<std::vector<ChatMessage>> TextChat::GetHistory(std::string channel, int limit) {
    const Json arguments = {{"channel", channel}, {"limit", limit}};
    const Json answer = co_await _session.Call("chat/history", arguments);
    co_return MessagesFrom(answer, channel, _session);
}

Task<> TextChat::Send(std::string channel, std::string text, std::string metadata) {
    const Json arguments = {{"channel", channel}, {"text", text}, {"metadata", metadata}};
    co_await _session.Call("chat/send", arguments, OnlineSession::Effect::Changes);
}

Task<> TextChat::BlockPlayer(std::string playerId) {
    const Json arguments = {{"playerId", playerId}};
    co_await _session.Call("chat/block", arguments);
}

Task<> TextChat::Listen(std::string channel, std::int64_t cursor) {
    for (;;) {
        double rest = 0;
        try {
            const Json arguments = {{"channel", channel}, {"cursor", cursor}};
            const Json answer = co_await _session.Call("chat/poll", arguments, OnlineSession::Effect::Waits);
            const std::vector<ChatMessage> messages = MessagesFrom(answer, channel, _session);
            cursor = Field<std::int64_t>(answer, "cursor");
            for (const ChatMessage& message : messages) {
                MessageReceived.Raise(message);
            }
        } catch (const ServiceError&) {
            rest = RestSeconds; // The session has logged an outage; the cursor picks up whatever is said during it.
        } catch (...) {
            Engine::LogCurrentException("채팅 받기");
        }
        co_await _session.GetScheduler().Delay(rest);
    }
}

} // namespace Noruk::Game
