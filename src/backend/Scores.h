#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Noruk::Backend {

class Database;

struct Standing {
    std::string Player;
    std::string Name;
    std::int64_t Score = 0;
    int Ahead = 0; ///< How many players stand higher.
};

/// Numbered boards of each player's best score. Of two equal scores the earlier stands higher.
class Scores {
public:
    explicit Scores(Database& database) : _database(database) {}

    /// 0 for a player who is not on the board.
    [[nodiscard]] std::int64_t Best(int board, const std::string& player);
    /// Does nothing unless the score beats the player's best.
    void Raise(int board, const std::string& player, std::int64_t score);
    /// Does nothing unless the player's best is higher. The lowered score stands below those who hold it already.
    void Lower(int board, const std::string& player, std::int64_t score);

    [[nodiscard]] std::vector<Standing> Top(int board, int limit);
    [[nodiscard]] std::optional<Standing> StandingOf(int board, const std::string& player);

    /// The first board that has scores, from this number on.
    [[nodiscard]] std::optional<int> FirstBoardFrom(int board);
    void Clear(int board);

private:
    Database& _database;
};

} // namespace Noruk::Backend
