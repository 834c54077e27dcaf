#include "backend/Lottery.h"

#include "backend/Database.h"
#include "backend/Mailboxes.h"
#include "backend/Refusal.h"
#include "core/L.h"

#include <limits>

namespace Noruk::Backend {
namespace {

using Core::LotteryRules;

constexpr int RecentDrawCount = 5;

} // namespace

Json Lottery::Handle(const Call& call) {
    const std::string& action = call.Args.Id("action");
    if (action != "state" && action != "buy") {
        throw Refusal::BadRequest("'action' must be 'state' or 'buy'");
    }
    Settle(call.Player, call.Now);

    const std::string reason = action == "buy" ? Sell(call) : "";
    const std::int64_t hour = LotteryRules::HourOf(call.Now);
    return {{"ok", action == "buy" && reason.empty()},
            {"reason", reason},
            {"serverNow", call.Now},
            {"hour", hour},
            {"saleOpen", IsOnSale(call.Now)},
            {"numbers", Tickets(call.Player, hour)},
            {"last", LastDraw(call.Player)},
            {"recent", RecentDraws(hour)}};
}

void Lottery::Settle(const std::string& player, std::int64_t now) {
    while (const auto hour = _database.Integer("SELECT hour FROM tickets WHERE player = ? AND hour < ? ORDER BY hour",
                                               player, LotteryRules::HourOf(now))) {
        SettleHour(player, *hour, now);
    }
}

bool Lottery::Abandon(const std::string& player, const std::string& callId, std::int64_t now) {
    const std::optional<std::int64_t> hour =
        _database.Integer("SELECT hour FROM tickets WHERE player = ? AND call = ?", player, callId);
    if (!hour) {
        // A ticket sold and settled has played.
        return !_database.Integer("SELECT 1 FROM ticket_sales WHERE player = ? AND call = ?", player, callId);
    }
    // After the clock is set back, the present hour may have been drawn already.
    if (*hour < LotteryRules::HourOf(now) || _database.Integer("SELECT 1 FROM draws WHERE hour = ?", *hour)) {
        return false;
    }
    _database.Run("DELETE FROM tickets WHERE player = ? AND call = ?", player, callId);
    _database.Run("DELETE FROM ticket_sales WHERE player = ? AND call = ?", player, callId);
    return true;
}

std::string Lottery::Sell(const Call& call) {
    using Limits = std::numeric_limits<std::int64_t>;
    const std::int64_t number = call.Args.Integer("number", Limits::min(), Limits::max());
    const std::int64_t hour = LotteryRules::HourOf(call.Now);
    if (!IsOnSale(call.Now)) {
        return "closed";
    }
    if (number < 1 || number > LotteryRules::NumberCount) {
        return "bad_number";
    }
    if (_database.Integer("SELECT count(*) FROM tickets WHERE player = ? AND hour = ?", call.Player, hour) >=
        LotteryRules::MaxTicketsPerHour) {
        return "limit";
    }
    _database.Run("INSERT INTO tickets VALUES (?, ?, ?, ?, ?)", call.Player, hour, number, _rules.Prize(), call.Id);
    _database.Run("DELETE FROM ticket_sales WHERE player = ? AND at < ?", call.Player, call.Now - SaleSeconds);
    _database.Run("REPLACE INTO ticket_sales VALUES (?, ?, ?)", call.Player, call.Id, call.Now);
    return "";
}

bool Lottery::IsOnSale(std::int64_t now) {
    // After the clock is set back, the present hour may have been drawn already.
    return _rules.Enabled() && LotteryRules::IsSaleOpen(now) &&
           !_database.Integer("SELECT 1 FROM draws WHERE hour = ?", LotteryRules::HourOf(now));
}

void Lottery::SettleHour(const std::string& player, std::int64_t hour, std::int64_t now) {
    const int number = WinningNumber(hour);
    Rows won = _database.Query("SELECT count(*), sum(prize) FROM tickets WHERE player = ? AND hour = ? AND number = ?",
                               player, hour, number);
    const std::int64_t matched = won.Next() ? won.Integer(0) : 0;
    const std::int64_t prize = won.Integer(1);
    if (matched > 0) {
        _mailboxes.Post(player, {.Title = L::T("복권 당첨금"),
                                 .Body = L::F("{0}번 {1}장 당첨", number, matched),
                                 .Until = now + Mailboxes::PrizeSeconds,
                                 .Rewards = {{.Type = "gold", .Id = "", .Count = prize}}});
    }
    _database.Run("REPLACE INTO last_draws VALUES (?, ?, ?, ?)", player, hour, matched, prize);
    _database.Run("DELETE FROM tickets WHERE player = ? AND hour = ?", player, hour);
}

int Lottery::WinningNumber(std::int64_t pastHour) {
    if (const auto drawn = _database.Integer("SELECT number FROM draws WHERE hour = ?", pastHour)) {
        return static_cast<int>(*drawn);
    }
    const int number = _randomBelow(LotteryRules::NumberCount) + 1;
    _database.Run("INSERT INTO draws VALUES (?, ?)", pastHour, number);
    return number;
}

Json Lottery::Tickets(const std::string& player, std::int64_t hour) {
    Json numbers = Json::array();
    Rows rows =
        _database.Query("SELECT number FROM tickets WHERE player = ? AND hour = ? ORDER BY rowid", player, hour);
    while (rows.Next()) {
        numbers.push_back(rows.Integer(0));
    }
    return numbers;
}

Json Lottery::LastDraw(const std::string& player) {
    Rows row = _database.Query(
        "SELECT hour, number, matched, prize FROM last_draws JOIN draws USING (hour) WHERE player = ?", player);
    if (!row.Next()) {
        return nullptr;
    }
    return {{"hour", row.Integer(0)}, {"win", row.Integer(1)}, {"matched", row.Integer(2)}, {"prize", row.Integer(3)}};
}

Json Lottery::RecentDraws(std::int64_t hour) {
    Json draws = Json::array();
    for (std::int64_t past = hour - 1; past >= hour - RecentDrawCount; --past) {
        draws.push_back({{"hour", past}, {"win", WinningNumber(past)}});
    }
    return draws;
}

} // namespace Noruk::Backend
