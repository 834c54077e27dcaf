#pragma once

#include "backend/Call.h"
#include "backend/RaidCap.h"
#include "core/RaidRankRewards.h"

namespace Noruk::Backend {

class Database;
class Mailboxes;
class Scores;
class StageBoard;

/// The board of each player's best raid of the day, by the back end's time zone. The first call after midnight that
/// could notice settles the past days: their tickets go out by mail and their scores are dropped. Damage beyond the
/// RaidCap of the stage that the stage board holds for the player and of the account's age is cut off.
class RaidBoard {
public:
    /// Today's number among the Scores.
    [[nodiscard]] static int NumberAt(std::int64_t now);
    /// When today's board gives way to the next one.
    [[nodiscard]] static std::int64_t EndsAt(std::int64_t now);

    RaidBoard(Database& database, Scores& scores, StageBoard& stages, Mailboxes& mailboxes,
              Core::RaidRankRewards rewards, RaidCap cap)
        : _database(database),
          _scores(scores),
          _stages(stages),
          _mailboxes(mailboxes),
          _rewards(std::move(rewards)),
          _cap(cap) {}

    Json Submit(const Call& call);
    void SettlePastDays(std::int64_t now);

private:
    void Reward(int day, std::int64_t now);

    Database& _database;
    Scores& _scores;
    StageBoard& _stages;
    Mailboxes& _mailboxes;
    Core::RaidRankRewards _rewards;
    RaidCap _cap;
};

} // namespace Noruk::Backend
