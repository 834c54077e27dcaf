#pragma once

#include "backend/Call.h"

namespace Noruk::Core {
struct AdventureBalance;
}

namespace Noruk::Backend {

class Database;
class Scores;

/// The board of best stages. Every stage costs a player the least time in which the rules let one be cleared, so a
/// score rises no faster than time passes; what is sent beyond that is cut off, and accepted when it is sent again
/// later.
class StageBoard {
public:
    /// Its number among the Scores.
    static constexpr int Number = 0;
    /// Twice what the input hook lets through, which leaves room for idle presses.
    static constexpr std::int64_t FastestPressesPerSecond = 20;

    /// Nobody is quicker than one press for each monster of a stage and its boss, after the shortest walk to each.
    [[nodiscard]] static std::int64_t LeastMillisecondsPerStage(const Core::AdventureBalance& balance);

    StageBoard(Database& database, Scores& scores, const Core::AdventureBalance& balance);

    Json Submit(const Call& call);

private:
    /// Pays for as many of the stages as the player has time for, and answers how many.
    std::int64_t Afford(const Call& call, std::int64_t stages);

    Database& _database;
    Scores& _scores;
    std::int64_t _millisecondsPerStage;
};

} // namespace Noruk::Backend
