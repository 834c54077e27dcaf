#pragma once

#include "base/Event.h"
#include "core/ChatFilter.h"
#include "core/ChatSpamGuard.h"
#include "core/Protocol.h"
#include "engine/TaskScope.h"
#include "services/ChatLog.h"
#include "services/RequestSlot.h"

#include <functional>
#include <set>

namespace Noruk::Game {

class OnlineServices;
struct ChatMessage;

/// The client of the lobby that all players share. It connects once the player is signed in and again after a failure,
/// masks banned words both ways, throttles what the player sends, and mutes and reports other players.
class ChatService {
public:
    static constexpr const char* Channel = Core::Protocol::LobbyChannel;
    static constexpr const char* SystemMetadata = Core::Protocol::SystemMetadata;
    static constexpr int HistoryLines = 30;
    static constexpr double RetrySeconds = 60;
    static constexpr double ReportIntervalSeconds = 10;
    static constexpr std::size_t MaxPendingAnnouncements = 5;
    static constexpr int MaxAnnouncementLength = Core::Protocol::MaxAnnouncementLength;

    /// Takes all the muted players' ids, whenever there is one more. May be empty.
    using SaveMuted = std::function<void(const std::vector<std::string>&)>;

    ChatService(OnlineServices& online, Engine::Scheduler& scheduler, Core::ChatFilter filter,
                std::vector<std::string> muted, SaveMuted saveMuted);

    /// A new line, the player's own included; never one of the history.
    Base::Event<const ChatLine&> Received;
    /// A line that `Send` took never reached the lobby. It is as the player typed it, trimmed, and may be sent again.
    Base::Event<const std::string&> SendFailed;

    /// Says whose announcements nobody else is to see. This player's own are then shown only here.
    std::function<bool(std::string_view playerId)> IsTestPlayer = [](std::string_view) { return false; };

    void Tick(double now);

    [[nodiscard]] const ChatLog& GetLog() const { return _log; }
    [[nodiscard]] bool IsConnected() const { return _connected; }

    /// None when the line is on its way; it is listed when it comes back. Otherwise the reason, which is empty for a
    /// blank line.
    [[nodiscard]] std::optional<std::string> Send(std::string_view raw, double now);
    /// Tells the lobby of something that the player achieved. A few announcements wait for a connection.
    void Announce(std::string_view text);

    /// Each answers with what to tell the player.
    [[nodiscard]] std::string Mute(ChatLine line);
    [[nodiscard]] std::string Report(const ChatLine& line, double now);

private:
    Engine::Task<> Connect(double now);
    void Disconnect(double retryAt);
    void Accept(const ChatMessage& message, bool live);
    [[nodiscard]] bool IsMuted(std::string_view playerId) const;
    [[nodiscard]] bool AnnounceBlocked() const;

    /// Whether the line reached the lobby.
    Engine::Task<bool> Post(std::string text, std::string metadata);
    Engine::Task<> PostTyped(std::string typed);
    Engine::Task<> Block(std::string playerId);
    Engine::Task<> FileReport(ChatLine line);

    OnlineServices& _online;
    const Engine::Clock& _clock;
    Core::ChatFilter _filter;
    Core::ChatSpamGuard _guard;
    std::vector<std::string> _muted;
    SaveMuted _saveMuted;
    ChatLog _log;
    bool _connected = false;
    std::string _loginName; ///< The full player name at the last log-in.
    std::vector<std::string> _pendingAnnouncements;
    std::set<std::string> _reported;
    double _nextReportAt = 0;
    Engine::TaskScope _background;
    RequestSlot _connect;
    Base::Subscriptions _listening;
};

} // namespace Noruk::Game
