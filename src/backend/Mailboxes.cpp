#include "backend/Mailboxes.h"

#include "backend/Database.h"

namespace Noruk::Backend {
namespace {

constexpr std::size_t MaxMailIdBytes = 64;

Json Listed(Rows rows) {
    Json mails = Json::array();
    while (rows.Next()) {
        mails.push_back({{"id", rows.Text(0)},
                         {"title", rows.Text(1)},
                         {"body", rows.Text(2)},
                         {"until", rows.Integer(3)},
                         {"rewards", Json::parse(rows.Text(4))}});
    }
    return mails;
}

} // namespace

void Mailboxes::Post(const std::string& player, const Mail& mail) {
    Json rewards = Json::array();
    for (const Reward& reward : mail.Rewards) {
        rewards.push_back({{"type", reward.Type}, {"id", reward.Id}, {"count", reward.Count}});
    }
    _database.Run("INSERT INTO mail (player, title, body, until, rewards) VALUES (?, ?, ?, ?, ?)", player, mail.Title,
                  mail.Body, mail.Until, rewards.dump());
}

Json Mailboxes::Fetch(const Call& call) {
    _database.Run("DELETE FROM mail WHERE player = ?1 AND (until BETWEEN 1 AND ?2 OR claimed_at < ?2)", call.Player,
                  call.Now - PrizeSeconds);
    _database.Run("DELETE FROM mail_claims WHERE player = ? AND at < ?", call.Player, call.Now - PrizeSeconds);
    return {{"mails", Waiting(call, "")}};
}

Json Mailboxes::Claim(const Call& call) {
    // A repeat, which the call log may have forgotten, is answered with what the call claimed the first time: its
    // mails, or nothing when it found none.
    Json granted = Granted(call);
    if (!granted.empty() ||
        _database.Integer("SELECT 1 FROM mail_claims WHERE player = ? AND call = ?", call.Player, call.Id)) {
        return {{"granted", std::move(granted)}};
    }
    granted = Waiting(call, call.Args.Text("mailId", MaxMailIdBytes));
    const bool waits = !granted.empty() && call.Args.Has("installId");
    _database.Run("INSERT INTO mail_claims (player, call, at, install) VALUES (?, ?, ?, NULLIF(?, ''))", call.Player,
                  call.Id, call.Now, waits ? call.Args.Id("installId") : std::string());
    for (const Json& mail : granted) {
        _database.Run("UPDATE mail SET claim_call = ?, claimed_at = ? WHERE id = ?", call.Id, call.Now,
                      mail.at("id").get<std::string>());
    }
    return {{"granted", std::move(granted)}};
}

// Claims of one install follow one another, each made once the one before it was credited, so a save that names one
// holds the earlier ones too.
void Mailboxes::TakeUp(const std::string& player, const std::string& install,
                       const std::vector<std::string>& credited) {
    _database.Run("UPDATE mail_claims SET install = NULL WHERE player = ?1 AND install = ?2 AND at <= "
                  "(SELECT max(at) FROM mail_claims WHERE player = ?1 AND install = ?2 "
                  "AND call IN (SELECT value FROM json_each(?3)))",
                  player, install, Json(credited).dump());
}

std::vector<std::string> Mailboxes::GiveBack(const std::string& player, const std::string& holder) {
    std::vector<std::string> calls;
    for (Rows rows = _database.Query("SELECT call FROM mail_claims WHERE player = ? AND install != ?", player, holder);
         rows.Next();) {
        calls.push_back(rows.Text(0));
    }
    for (const std::string& call : calls) {
        _database.Run("UPDATE mail SET claim_call = NULL, claimed_at = NULL WHERE player = ? AND claim_call = ?",
                      player, call);
        _database.Run("UPDATE mail_claims SET install = NULL WHERE player = ? AND call = ?", player, call);
    }
    return calls;
}

Json Mailboxes::Waiting(const Call& call, const std::string& mailId) {
    return Listed(_database.Query("SELECT id, title, body, until, rewards FROM mail WHERE player = ?1 "
                                  "AND claim_call IS NULL AND (until < 1 OR until > ?2) AND (?3 = '' OR id = ?3) "
                                  "ORDER BY id DESC",
                                  call.Player, call.Now, mailId));
}

Json Mailboxes::Granted(const Call& call) {
    return Listed(
        _database.Query("SELECT id, title, body, until, rewards FROM mail WHERE player = ? AND claim_call = ? "
                        "ORDER BY id DESC",
                        call.Player, call.Id));
}

} // namespace Noruk::Backend
