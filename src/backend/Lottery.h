#pragma once

#include "backend/Call.h"
#include "backend/Mailboxes.h"
#include "core/LotteryRules.h"

#include <functional>

namespace Noruk::Backend {

class Database;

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

    /// How long the sale of a ticket is remembered by its call id: as long as a claim of the mail that its prize
    /// brings, since a machine that slept or was taken over asks about an unheard purchase whenever it next starts.
    static constexpr std::int64_t SaleSeconds = Mailboxes::PrizeSeconds;

    /// The player never heard of this purchase, so its ticket is withdrawn while its hour is undrawn; a drawn ticket
    /// stays, since it may have won, and a withdrawn one is forgotten as if it had never been sold. Answers whether
    /// nothing of this purchase plays, so that the game may give its price back.
    bool Abandon(const std::string& player, const std::string& callId, std::int64_t now);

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
