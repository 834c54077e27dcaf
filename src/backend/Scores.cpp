#include "backend/Scores.h"

#include "backend/Database.h"

namespace Noruk::Backend {

std::int64_t Scores::Best(int board, const std::string& player) {
    return _database.Integer("SELECT score FROM scores WHERE board = ? AND player = ?", board, player).value_or(0);
}

void Scores::Raise(int board, const std::string& player, std::int64_t score) {
    if (score > Best(board, player)) {
        _database.Run("REPLACE INTO scores VALUES (?1, ?2, ?3, "
                      "(SELECT ifnull(max(turn), 0) + 1 FROM scores WHERE board = ?1 AND score = ?3))",
                      board, player, score);
    }
}

void Scores::Lower(int board, const std::string& player, std::int64_t score) {
    _database.Run("UPDATE scores SET score = ?3, "
                  "turn = (SELECT ifnull(max(turn), 0) + 1 FROM scores WHERE board = ?1 AND score = ?3) "
                  "WHERE board = ?1 AND player = ?2 AND score > ?3",
                  board, player, score);
}

std::vector<Standing> Scores::Top(int board, int limit) {
    std::vector<Standing> top;
    Rows rows = _database.Query("SELECT player, name, score FROM scores JOIN players ON id = player WHERE board = ? "
                                "ORDER BY score DESC, turn LIMIT ?",
                                board, limit);
    while (rows.Next()) {
        top.push_back({rows.Text(0), rows.Text(1), rows.Integer(2), static_cast<int>(top.size())});
    }
    return top;
}

std::optional<Standing> Scores::StandingOf(int board, const std::string& player) {
    Rows row =
        _database.Query("SELECT name, score, "
                        "(SELECT count(*) FROM scores WHERE board = ?1 AND score > own.score) + "
                        "(SELECT count(*) FROM scores WHERE board = ?1 AND score = own.score AND turn < own.turn) "
                        "FROM scores AS own JOIN players ON id = player WHERE board = ?1 AND player = ?2",
                        board, player);
    if (!row.Next()) {
        return std::nullopt;
    }
    return Standing{player, row.Text(0), row.Integer(1), static_cast<int>(row.Integer(2))};
}

std::optional<int> Scores::FirstBoardFrom(int board) {
    const auto first = _database.Integer("SELECT board FROM scores WHERE board >= ? ORDER BY board LIMIT 1", board);
    return first ? std::optional(static_cast<int>(*first)) : std::nullopt;
}

void Scores::Clear(int board) {
    _database.Run("DELETE FROM scores WHERE board = ?", board);
}

} // namespace Noruk::Backend
