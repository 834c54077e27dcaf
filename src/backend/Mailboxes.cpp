#include "backend/Mailboxes.h"

#include "backend/Database.h"

namespace Noruk::Backend {
namespace {

constexpr std::size_t MaxMailIdBytes = 64;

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
    return {{"mails", Waiting(call, "")}};
}

Json Mailboxes::Claim(const Call& call) {
    Json granted = Waiting(call, call.Args.Text("mailId", MaxMailIdBytes));
    for (const Json& mail : granted) {
        _database.Run("UPDATE mail SET claim_call = ?, claimed_at = ? WHERE id = ?", call.Id, call.Now,
                      mail.at("id").get<std::string>());
    }
    return {{"granted", std::move(granted)}};
}

void Mailboxes::Abandon(const std::string& player, const std::string& callId) {
    _database.Run("UPDATE mail SET claim_call = NULL, claimed_at = NULL WHERE player = ? AND claim_call = ?", player,
                  callId);
}

// What this very call has claimed counts too: it is being repeated, so its answer never arrived.
Json Mailboxes::Waiting(const Call& call, const std::string& mailId) {
    Json mails = Json::array();
    Rows rows = _database.Query("SELECT id, title, body, until, rewards FROM mail WHERE player = ?1 "
                                "AND (claim_call IS NULL OR (?4 != '' AND claim_call = ?4)) "
                                "AND (until < 1 OR until > ?2) AND (?3 = '' OR id = ?3) "
                                "ORDER BY id DESC",
                                call.Player, call.Now, mailId, call.Id);
    while (rows.Next()) {
        mails.push_back({{"id", rows.Text(0)},
                         {"title", rows.Text(1)},
                         {"body", rows.Text(2)},
                         {"until", rows.Integer(3)},
                         {"rewards", Json::parse(rows.Text(4))}});
    }
    return mails;
}

} // namespace Noruk::Backend
