#include "backend/Lobby.h"

#include "backend/Batch.h"
#include "backend/Database.h"
#include "backend/Refusal.h"
#include "base/Text.h"
#include "core/ChatSpamGuard.h"
#include "core/Protocol.h"

#include <algorithm>
#include <limits>
#include <set>
#include <unordered_set>

namespace Noruk::Backend {
namespace {

constexpr std::size_t MaxFieldBytes = 512;
constexpr int MaxLinesPerAnswer = 100;
constexpr int KeptLines = 10000;
/// A player mutes by hand, one sender at a time, from the lobby's last lines: more than anybody will ever need, and few
/// enough that a sign-in to the chat costs little.
constexpr std::size_t MaxBlocks = Core::Protocol::MaxMutedPlayers;
/// The game sends all whom its player has muted, however many; the body's bound is the list's.
constexpr std::size_t MaxBlocksSent = MaxBodyBytes;

// Wide enough for all that the game's own guard lets through, together with the announcements that it has queued.
constexpr int LineBurst = 12;
constexpr int LinesPerMinute = 30;
constexpr int ReportBurst = 5;
constexpr int ReportsPerMinute = 6;

void CheckChannel(const Call& call) {
    if (call.Args.Id("channel") != Core::Protocol::LobbyChannel) {
        throw Refusal(HttpStatus::NotFound, "unknown_channel", "there is no such channel");
    }
}

void CheckLine(std::string_view text, std::string_view metadata) {
    if (!metadata.empty() && metadata != Core::Protocol::SystemMetadata) {
        throw Refusal::BadRequest("'metadata' must be empty or 'noruk-system'");
    }
    const int maxLength = metadata.empty() ? Core::ChatSpamGuard::MaxLength : Core::Protocol::MaxAnnouncementLength;
    if (Base::IsBlank(text) || Base::Length(text) > maxLength ||
        std::ranges::any_of(Base::ToUtf32(text), Base::IsControl)) {
        throw Refusal::BadRequest("'text' must be one short line");
    }
}

Json Delivery(Json lines, std::int64_t cursor) {
    return {{"messages", std::move(lines)}, {"cursor", cursor}};
}

Answer AnswerOf(const Json& delivery) {
    return {static_cast<int>(HttpStatus::Ok), delivery.dump()};
}

} // namespace

Lobby::Lobby(Database& database, Batch& batch)
    : _database(database), _batch(batch), _lines(LineBurst, LinesPerMinute), _reports(ReportBurst, ReportsPerMinute) {}

Json Lobby::SetBlockList(const Call& call) {
    // The game sends the same list at each sign-in to the chat, with the newest at the end.
    std::vector<std::string> sent = call.Args.Ids("blocked", MaxBlocksSent);
    std::erase(sent, call.Player);
    std::set<std::string> wanted;
    for (auto blocked = sent.rbegin(); blocked != sent.rend() && wanted.size() < MaxBlocks; ++blocked) {
        wanted.insert(*blocked);
    }
    std::set<std::string> stored;
    for (Rows rows = _database.Query("SELECT blocked FROM chat_blocks WHERE player = ?", call.Player); rows.Next();) {
        stored.insert(rows.Text(0));
    }
    if (wanted != stored) {
        _database.Run("DELETE FROM chat_blocks WHERE player = ?", call.Player);
        for (const std::string& blocked : wanted) {
            AddBlock(call.Player, blocked);
        }
    }
    return Json::object();
}

Json Lobby::Block(const Call& call) {
    if (_database.Integer("SELECT count(*) FROM chat_blocks WHERE player = ?", call.Player) >=
        std::int64_t{MaxBlocks}) {
        throw Refusal::BadRequest("the block list is full");
    }
    AddBlock(call.Player, call.Args.Id("playerId"));
    return Json::object();
}

Json Lobby::Join(const Call& call) {
    CheckChannel(call);
    return {{"cursor", LastLineNumber()}};
}

Json Lobby::History(const Call& call) {
    CheckChannel(call);
    return {{"messages", LinesAfter(0, call.Player, call.Args.Integer("limit", 1, MaxLinesPerAnswer))}};
}

Json Lobby::Send(const Call& call) {
    CheckChannel(call);
    const std::string& text = call.Args.Text("text", MaxFieldBytes);
    const std::string metadata = call.Args.Has("metadata") ? call.Args.Text("metadata", MaxFieldBytes) : "";
    CheckLine(text, metadata);
    _lines.Take(call.Player, call.Now);

    const std::int64_t number = LastLineNumber() + 1;
    _database.Run("INSERT INTO chat_lines VALUES (?1, ?2, (SELECT name FROM players WHERE id = ?2), ?3, ?4, ?5)",
                  number, call.Player, text, metadata, call.Now);
    _database.Run("DELETE FROM chat_lines WHERE id <= ?", number - KeptLines);
    Broadcast(number, call.Player);
    return {{"id", std::to_string(number)}};
}

Json Lobby::Report(const Call& call) {
    const auto field = [&call](const char* key) { return call.Args.Text(key, MaxFieldBytes); };
    // The reporter's word proves nothing, so the line as it was really sent is stored beside it.
    _database.Run("INSERT INTO chat_reports VALUES (?1, ?2, ?3, ?4, ?5, ?6, "
                  "(SELECT text FROM chat_lines WHERE id = ?6 AND sender = ?3))",
                  call.Now, call.Player, field("reportedPlayerId"), field("reportedName"), field("text"),
                  field("messageId"));
    _reports.Take(call.Player, call.Now);
    return Json::object();
}

std::optional<Json> Lobby::Poll(const Call& call) {
    CheckChannel(call);
    const std::int64_t cursor = call.Args.Integer("cursor", 0, std::numeric_limits<std::int64_t>::max());
    if (const std::int64_t last = LastLineNumber(); cursor != last) {
        return Delivery(LinesAfter(cursor, call.Player, MaxLinesPerAnswer), last);
    }
    _listeners.push_back({call.Player, call.Now, cursor, call.Respond});
    return std::nullopt;
}

void Lobby::Dismiss(std::int64_t now) {
    const auto due = [now](const Listener& listener) {
        return listener.Since <= now - WaitSeconds || listener.Since > now;
    };
    for (; !_listeners.empty() && due(_listeners.front()); _listeners.pop_front()) {
        Listener& listener = _listeners.front();
        _batch.Hold(std::move(listener.Respond), AnswerOf(Delivery(Json::array(), listener.Cursor)));
    }
}

std::int64_t Lobby::LastLineNumber() {
    return _database.Integer("SELECT max(id) FROM chat_lines").value_or(0);
}

Json Lobby::LinesAfter(std::int64_t cursor, const std::string& player, std::int64_t limit) {
    Json lines = Json::array();
    Rows rows =
        _database.Query("SELECT id, sender, name, text, metadata, at FROM chat_lines WHERE id > ? AND NOT EXISTS "
                        "(SELECT 1 FROM chat_blocks WHERE player = ? AND blocked = sender) "
                        "ORDER BY id DESC LIMIT ?",
                        cursor, player, limit);
    while (rows.Next()) {
        lines.push_back({{"id", rows.Text(0)},
                         {"playerId", rows.Text(1)},
                         {"name", rows.Text(2)},
                         {"text", rows.Text(3)},
                         {"metadata", rows.Text(4)},
                         {"at", rows.Integer(5)}});
    }
    std::reverse(lines.begin(), lines.end());
    return lines;
}

void Lobby::AddBlock(const std::string& player, const std::string& blocked) {
    if (blocked != player) {
        _database.Run("INSERT OR IGNORE INTO chat_blocks VALUES (?, ?)", player, blocked);
    }
}

void Lobby::Broadcast(std::int64_t lineNumber, const std::string& sender) {
    std::unordered_set<std::string> deaf;
    for (Rows rows = _database.Query("SELECT player FROM chat_blocks WHERE blocked = ?", sender); rows.Next();) {
        deaf.insert(rows.Text(0));
    }
    const Answer answer = AnswerOf(Delivery(LinesAfter(lineNumber - 1, sender, 1), lineNumber));
    for (Listener& listener : std::exchange(_listeners, {})) {
        if (deaf.contains(listener.Player)) {
            listener.Cursor = lineNumber;
            _listeners.push_back(std::move(listener));
        } else {
            _batch.Hold(std::move(listener.Respond), answer);
        }
    }
}

} // namespace Noruk::Backend
