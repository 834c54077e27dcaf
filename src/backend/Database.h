#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

namespace Noruk::Backend {

/// The answer to a query, read row by row. Going out of scope frees the statement for its next use.
class Rows {
public:
    explicit Rows(SQLite::Statement& statement) : _statement(statement) {}
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;
    ~Rows() { _statement.tryReset(); }

    [[nodiscard]] bool Next() { return _statement.executeStep(); }
    [[nodiscard]] std::int64_t Integer(int column) const { return _statement.getColumn(column).getInt64(); }
    [[nodiscard]] std::string Text(int column) const { return _statement.getColumn(column).getString(); }

private:
    SQLite::Statement& _statement;
};

/// The back end's SQLite file, with its tables in place. SQL is always a string literal, prepared once, and values are
/// always bound. Failures throw.
class Database {
public:
    struct Tuning {
        int CacheKib = 0;
        bool SyncEveryCommit = false;
    };

    /// An empty path keeps everything in memory.
    Database(const std::filesystem::path& file, Tuning tuning);

    template <typename... Values>
    [[nodiscard]] Rows Query(const char* sql, const Values&... values) {
        SQLite::Statement& statement = Prepared(sql);
        [[maybe_unused]] int index = 0;
        (statement.bind(++index, values), ...);
        return Rows(statement);
    }

    /// Answers how many rows changed.
    template <typename... Values>
    int Run(const char* sql, const Values&... values) {
        Rows rows = Query(sql, values...);
        while (rows.Next()) {
        }
        return _connection.getChanges();
    }

    /// The first column of the first row, if there is one.
    template <typename... Values>
    std::optional<std::int64_t> Integer(const char* sql, const Values&... values) {
        Rows rows = Query(sql, values...);
        return rows.Next() ? std::optional(rows.Integer(0)) : std::nullopt;
    }

    template <typename... Values>
    std::optional<std::string> Text(const char* sql, const Values&... values) {
        Rows rows = Query(sql, values...);
        return rows.Next() ? std::optional(rows.Text(0)) : std::nullopt;
    }

    [[nodiscard]] bool InTransaction() const;

private:
    SQLite::Statement& Prepared(const char* sql);

    SQLite::Database _connection;
    std::unordered_map<const char*, SQLite::Statement> _statements; ///< By the address of the literal.
};

} // namespace Noruk::Backend
