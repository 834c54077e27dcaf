#include "services/ChatService.h"

#include "base/Math.h"
#include "base/TaggedLog.h"
#include "base/Text.h"
#include "core/L.h"
#include "services/FunctionCall.h"
#include "services/PlayerNames.h"
#include "services/online/OnlineServices.h"

#include <algorithm>

namespace Noruk::Game {

namespace {

constexpr Base::TaggedLog Log{"Chat"};

} // namespace

ChatService::ChatService(OnlineServices& online, Engine::Scheduler& scheduler, Core::ChatFilter filter,
                         std::vector<std::string> muted, SaveMuted saveMuted)
    : _online(online),
      _clock(scheduler.GetClock()),
      _filter(std::move(filter)),
      _muted(std::move(muted)),
      _saveMuted(std::move(saveMuted)),
      _log(L::T("채팅 연결 중")),
      _background(scheduler) {
    if (!_saveMuted) {
        _saveMuted = [](const std::vector<std::string>&) {};
    }
    _listening += online.Chat().MessageReceived.Subscribe([this](const ChatMessage& message) {
        if (message.ChannelName == Channel) {
            Accept(message, true);
        }
    });
}

void ChatService::Tick(double now) {
    const std::string& name = _online.Authentication().PlayerName();
    if (!_online.IsSignedIn() || name.empty()) {
        return;
    }
    if (_connected && name != _loginName) {
        _online.Chat().LogOut();
        Disconnect(now);
    } else if (!_connected && _connect.IsDue(now)) {
        _connect.Start(Connect(now));
    }
}

std::optional<std::string> ChatService::Send(std::string_view raw, double now) {
    if (!_connected) {
        return _log.Status().value_or(L::T("채팅 연결 중"));
    }
    const Core::CheckedText checked = _guard.Check(raw, now);
    if (!checked) {
        return checked.Error;
    }
    // The guard compares what is typed, so it must remember the line unmasked.
    _guard.Sent(*checked.Text, now);
    _background.Run(PostTyped(*checked.Text));
    return std::nullopt;
}

void ChatService::Announce(std::string_view text) {
    std::string line(Base::Truncate(_filter.Mask(Base::Trim(text)), MaxAnnouncementLength));
    if (line.empty()) {
        return;
    }
    if (AnnounceBlocked()) {
        const ChatLine local{.PlayerId = _online.Authentication().PlayerId(),
                             .Name = PlayerNames::ShortName(_online.Authentication().PlayerName()),
                             .Text = line + L::T(" (테스트 계정, 본인만 표시)"),
                             .FromSelf = true,
                             .Time = Base::RoundDown(_clock.UnixSeconds()),
                             .IsSystem = true};
        _log.Append(local);
        Received.Raise(local);
    } else if (_connected) {
        _background.Run(Post(std::move(line), SystemMetadata));
    } else if (_pendingAnnouncements.size() < MaxPendingAnnouncements) {
        _pendingAnnouncements.push_back(std::move(line));
    }
}

// The line is a copy because the caller's may be one of those that are removed.
std::string ChatService::Mute(ChatLine line) {
    if (line.FromSelf || line.PlayerId.empty()) {
        return L::T("자신은 차단할 수 없습니다");
    }
    if (IsMuted(line.PlayerId)) {
        return line.Name + L::T(" 님 이미 차단됨");
    }
    _muted.push_back(line.PlayerId);
    // As in the lobby, which keeps the newest.
    if (_muted.size() > Core::Protocol::MaxMutedPlayers) {
        _muted.erase(_muted.begin(), _muted.end() - Core::Protocol::MaxMutedPlayers);
    }
    _log.RemovePlayer(line.PlayerId);
    _saveMuted(_muted);
    if (_online.Chat().IsLoggedIn()) {
        _background.Run(Block(line.PlayerId));
    }
    return line.Name + L::T(" 님 차단");
}

std::string ChatService::Report(const ChatLine& line, double now) {
    if (line.FromSelf) {
        return L::T("자신의 메시지는 신고할 수 없습니다");
    }
    std::string key = line.MessageId.empty() ? line.PlayerId + line.Text : line.MessageId;
    if (_reported.contains(key)) {
        return L::T("이미 신고한 메시지");
    }
    if (now < _nextReportAt) {
        return L::T("잠시 후 다시 신고할 수 있습니다");
    }
    _reported.insert(std::move(key));
    _nextReportAt = now + ReportIntervalSeconds;
    _background.Run(FileReport(line));
    return L::T("신고 접수");
}

Engine::Task<> ChatService::Connect(double now) {
    TextChat& chat = _online.Chat();
    try {
        if (!chat.IsLoggedIn()) {
            _loginName = _online.Authentication().PlayerName();
            co_await chat.LogIn(_muted);
        }
        if (!chat.HasJoined(Channel)) {
            co_await chat.JoinChannel(Channel);
        }
        std::vector<ChatMessage> history = co_await chat.GetHistory(Channel, HistoryLines);
        std::ranges::stable_sort(history, {}, &ChatMessage::ReceivedTime);
        for (const ChatMessage& message : history) {
            Accept(message, false);
        }
        Log.Info("연결 — {0} · 지난 대화 {1}줄", PlayerNames::ShortName(_loginName), history.size());
    } catch (const std::exception& error) {
        Log.Warning("연결 실패: {0}", error.what());
        _log.SetStatus(L::T("채팅 연결 실패"));
        Disconnect(now + RetrySeconds);
        co_return;
    }

    _connected = true;
    _log.SetStatus(std::nullopt);
    for (std::string& text : std::exchange(_pendingAnnouncements, {})) {
        if (!AnnounceBlocked()) {
            _background.Run(Post(std::move(text), SystemMetadata));
        }
    }
}

void ChatService::Disconnect(double retryAt) {
    _connected = false;
    _connect.NotBefore(retryAt);
}

void ChatService::Accept(const ChatMessage& message, bool live) {
    const bool isSystem = message.Metadata == SystemMetadata;
    if (message.Text.empty() || IsMuted(message.SenderPlayerId) || (isSystem && IsTestPlayer(message.SenderPlayerId))) {
        return;
    }
    const ChatLine line{.PlayerId = message.SenderPlayerId,
                        .Name = PlayerNames::ShortName(message.SenderDisplayName),
                        .Text = _filter.Mask(message.Text),
                        .MessageId = message.MessageId,
                        .FromSelf = message.FromSelf,
                        .Time = message.ReceivedTime,
                        .IsSystem = isSystem};
    if (_log.Append(line) && live) {
        Received.Raise(line);
    }
}

bool ChatService::IsMuted(std::string_view playerId) const {
    return std::ranges::find(_muted, playerId) != _muted.end();
}

bool ChatService::AnnounceBlocked() const {
    return _online.IsSignedIn() && IsTestPlayer(_online.Authentication().PlayerId());
}

Engine::Task<bool> ChatService::Post(std::string text, std::string metadata) {
    try {
        co_await _online.Chat().Send(Channel, std::move(text), std::move(metadata));
        co_return true;
    } catch (const std::exception& error) {
        Log.Warning("보내기 실패: {0}", error.what());
    }
    _log.SetStatus(L::T("전송 실패"));
    Disconnect(_clock.Now());
    co_return false;
}

// The guard forgets the line, so that the player may send it again as it was.
Engine::Task<> ChatService::PostTyped(std::string typed) {
    Engine::Task<bool> post = Post(_filter.Mask(typed), std::string());
    if (const bool posted = co_await std::move(post); !posted) {
        _guard.Unsent(typed);
        SendFailed.Raise(typed);
    }
}

Engine::Task<> ChatService::Block(std::string playerId) {
    try {
        co_await _online.Chat().BlockPlayer(std::move(playerId));
    } catch (const std::exception& error) {
        Log.Warning("채팅 서비스 차단 실패(내 화면에서는 숨김): {0}", error.what());
    }
}

Engine::Task<> ChatService::FileReport(ChatLine line) {
    try {
        co_await FunctionCall("ReportChat")
            .With("reportedPlayerId", line.PlayerId)
            .With("reportedName", line.Name)
            .With("text", line.Text)
            .With("messageId", line.MessageId)
            .Send(_online);
    } catch (const std::exception& error) {
        Log.Warning("신고 실패: {0}", error.what());
    }
}

} // namespace Noruk::Game
