#pragma once

#include "backend/Call.h"
#include "backend/Frontier.h"

namespace Noruk::Backend {

class Database;
class Scores;

/// The board of best stages. A player's score is held to the frontier at the age of the account, times Margin; what is
/// sent beyond that is cut off, and accepted when it is sent again later, once the account is old enough.
class StageBoard {
public:
    /// Its number among the Scores.
    static constexpr int Number = 0;
    /// How many times as far as the frontier an account may be; room for luck, a keener way of spending, and farming.
    static constexpr double Margin = 1.5;
    /// An account is taken to be this much older than it is, for the game may play before it first signs in.
    static constexpr std::int64_t SlackSeconds = 600;

    /// The highest stage that an account of that age may hold.
    [[nodiscard]] static std::int64_t CapAt(const Frontier& frontier, std::int64_t ageSeconds);

    /// The frontier must outlive the board.
    StageBoard(Database& database, Scores& scores, const Frontier& frontier)
        : _database(database), _scores(scores), _frontier(frontier) {}

    /// Lowers each score beyond the cap at its account's age at `now`, in Unix seconds, to that cap; an earlier version
    /// stored scores that nobody could have reached.
    void HoldStoredScores(std::int64_t now);

    Json Submit(const Call& call);
    /// The player's score, but no higher than the cap.
    [[nodiscard]] std::int64_t HeldStage(const Call& call);
    /// The age of the caller's account, in seconds.
    [[nodiscard]] std::int64_t AccountAge(const Call& call);

private:
    [[nodiscard]] std::int64_t Cap(const Call& call);

    Database& _database;
    Scores& _scores;
    const Frontier& _frontier;
};

} // namespace Noruk::Backend
