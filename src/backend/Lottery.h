#pragma once

#include "backend/Call.h"
#include "core/LotteryRules.h"

#include <functional>

namespace Noruk::Backend {

class Database;
class Mailboxes;

/// The hourly lottery. An hour's number is drawn when it is first needed after the hour has ended, and is then the same
/// for everybody. A player's tickets are settled when that player next calls, so a prize waits however long they are
/// away.
class Lottery {
public:
    /// `randomBelow(n)` gives each of 0 to n - 1 the same chance.
    Lottery(Database& database, Mailboxes& mailboxes, Core::LotteryRules rules, std::function<int(int)> randomBelow)
        : _database(database), _mailboxes(mailboxes), _rules(rules), _randomBelow(std::move(randomBelow)) {}

    Json Handle(const Call& call);
    void Settle(const std::string& player, std::int64_t now);

    /// The player never heard of this purchase, so its ticket is withdrawn while its hour is undrawn; a drawn ticket
    /// stays, since it may have won. `sold` says whether a ticket was sold under this id, as far as the call log
    /// remembers. Answers whether nothing of this purchase plays, so that the game may give its price back.
    bool Abandon(const std::string& player, const std::string& callId, std::int64_t now, bool sold);

private:
    /// Answers why not, or nothing when the ticket is sold.
    std::string Sell(const Call& call);
    [[nodiscard]] bool IsOnSale(std::int64_t now);
    void SettleHour(const std::string& player, std::int64_t hour, std::int64_t now);
    int WinningNumber(std::int64_t pastHour);

    Json Tickets(const std::string& player, std::int64_t hour);
    Json LastDraw(const std::string& player);
    Json RecentDraws(std::int64_t hour);

    Database& _database;
    Mailboxes& _mailboxes;
    Core::LotteryRules _rules;
    std::function<int(int)> _randomBelow;
};

} // namespace Noruk::Backend
