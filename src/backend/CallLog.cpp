#include "backend/CallLog.h"

#include "backend/Database.h"
#include "backend/Refusal.h"

namespace Noruk::Backend {
namespace {

/// A call is remembered at least this long, and then until the same player changes something else.
constexpr std::int64_t KeepSeconds = 3600;

} // namespace

std::optional<std::string> CallLog::Recall(const Call& call) {
    Rows row = _database.Query("SELECT operation, answer FROM calls WHERE player = ? AND id = ?", call.Player, call.Id);
    if (!row.Next()) {
        return std::nullopt;
    }
    if (row.Text(0) != call.Operation) {
        throw Refusal(HttpStatus::Gone, "call_id_spent", "this call id was given up, or used for something else");
    }
    return row.Text(1);
}

bool CallLog::Answered(const Call& call) {
    return _database
        .Integer("SELECT 1 FROM calls WHERE player = ? AND id = ? AND operation = ?", call.Player, call.Id,
                 call.Operation)
        .has_value();
}

void CallLog::Remember(const Call& call, const std::string& answer) {
    ForgetOld(call.Player, call.Now);
    _database.Run("INSERT INTO calls VALUES (?, ?, ?, ?, ?)", call.Player, call.Id, call.Now, call.Operation, answer);
}

std::optional<CallLog::Entry> CallLog::Find(const std::string& player, const std::string& callId) {
    Rows row = _database.Query("SELECT operation, answer FROM calls WHERE player = ? AND id = ?", player, callId);
    if (!row.Next()) {
        return std::nullopt;
    }
    return Entry{.Operation = row.Text(0), .Answer = row.Text(1)};
}

void CallLog::Abandon(const std::string& player, const std::string& callId, std::int64_t now, bool withdrawn) {
    ForgetOld(player, now);
    _database.Run("REPLACE INTO calls VALUES (?, ?, ?, '', ?)", player, callId, now,
                  withdrawn ? std::string(Withdrawn) : std::string());
}

void CallLog::Forget(const std::string& player, const std::string& callId) {
    _database.Run("DELETE FROM calls WHERE player = ? AND id = ?", player, callId);
}

void CallLog::ForgetOld(const std::string& player, std::int64_t now) {
    _database.Run("DELETE FROM calls WHERE player = ? AND at < ?", player, now - KeepSeconds);
}

} // namespace Noruk::Backend
