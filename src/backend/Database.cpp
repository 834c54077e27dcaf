#include "backend/Database.h"

#include "os/Path.h"

#include <SQLiteCpp/Transaction.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include <array>
#include <fstream>
#include <stdexcept>

namespace Noruk::Backend {
namespace {

constexpr int SchemaVersion = 6;
constexpr int BusyMilliseconds = 2000;

constexpr const char* Schema = R"sql(
CREATE TABLE settings (name TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;

CREATE TABLE players (
    id TEXT PRIMARY KEY, name TEXT NOT NULL, created_at INTEGER NOT NULL,
    username TEXT UNIQUE, password_hash TEXT) WITHOUT ROWID;
CREATE TABLE devices (secret_hash TEXT PRIMARY KEY, player TEXT NOT NULL) WITHOUT ROWID;

CREATE TABLE calls (
    player TEXT, id TEXT, at INTEGER NOT NULL, operation TEXT NOT NULL, answer TEXT NOT NULL,
    PRIMARY KEY (player, id)) WITHOUT ROWID;

CREATE TABLE cloud_items (
    player TEXT NOT NULL, key TEXT NOT NULL, lock TEXT NOT NULL,
    call TEXT NOT NULL, caller_lock TEXT NOT NULL, abandoned INTEGER NOT NULL, value TEXT NOT NULL,
    writer TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (player, key));
CREATE TABLE cloud_holders (player TEXT PRIMARY KEY, install TEXT NOT NULL) WITHOUT ROWID;

CREATE TABLE scores (
    board INTEGER, player TEXT, score INTEGER NOT NULL, turn INTEGER NOT NULL,
    PRIMARY KEY (board, player)) WITHOUT ROWID;
CREATE INDEX scores_in_order ON scores (board, score DESC, turn);
CREATE TABLE settled_raids (day INTEGER PRIMARY KEY);
CREATE TABLE raid_notices (player TEXT PRIMARY KEY, text TEXT NOT NULL) WITHOUT ROWID;

CREATE TABLE draws (hour INTEGER PRIMARY KEY, number INTEGER NOT NULL);
CREATE TABLE tickets (
    player TEXT NOT NULL, hour INTEGER NOT NULL, number INTEGER NOT NULL, prize INTEGER NOT NULL, call TEXT NOT NULL);
CREATE INDEX tickets_of_player ON tickets (player, hour);
CREATE TABLE ticket_sales (player TEXT, call TEXT, at INTEGER NOT NULL, PRIMARY KEY (player, call)) WITHOUT ROWID;
CREATE TABLE last_draws (
    player TEXT PRIMARY KEY, hour INTEGER NOT NULL, matched INTEGER NOT NULL, prize INTEGER NOT NULL) WITHOUT ROWID;

CREATE TABLE mail (
    id INTEGER PRIMARY KEY AUTOINCREMENT, player TEXT NOT NULL, title TEXT NOT NULL, body TEXT NOT NULL DEFAULT '',
    until INTEGER NOT NULL DEFAULT 0, rewards TEXT NOT NULL CHECK (json_valid(rewards)),
    claim_call TEXT, claimed_at INTEGER);
CREATE INDEX mail_of_player ON mail (player);
CREATE TABLE mail_claims (
    player TEXT, call TEXT, at INTEGER NOT NULL, install TEXT, PRIMARY KEY (player, call)) WITHOUT ROWID;

CREATE TABLE chat_lines (
    id INTEGER PRIMARY KEY, sender TEXT NOT NULL, name TEXT NOT NULL, text TEXT NOT NULL, metadata TEXT NOT NULL,
    at INTEGER NOT NULL);
CREATE TABLE chat_blocks (player TEXT, blocked TEXT, PRIMARY KEY (player, blocked)) WITHOUT ROWID;
CREATE INDEX chat_blockers ON chat_blocks (blocked);
CREATE TABLE chat_reports (
    at INTEGER NOT NULL, reporter TEXT NOT NULL, reported TEXT NOT NULL, name TEXT NOT NULL, text TEXT NOT NULL,
    message_id TEXT NOT NULL, line_on_record TEXT);
)sql";

/// What brings a file of each earlier version up to the next.
constexpr std::array<const char*, SchemaVersion - 1> Upgrades{
    // 2: which machine made each cloud write.
    "ALTER TABLE cloud_items ADD COLUMN writer TEXT NOT NULL DEFAULT ''",
    // 3: the claims that found no mail, so that a repeat grants nothing either.
    "CREATE TABLE mail_claims (player TEXT, call TEXT, at INTEGER NOT NULL, PRIMARY KEY (player, call)) WITHOUT ROWID",
    // 4: the stage board holds scores to the honest frontier and keeps no pace.
    "DROP TABLE stage_pace",
    // 5: the sale of each ticket, beyond its draw and the call log's hour: those waiting for their draw, stamped with
    // the start of their hour, and the settled ones that the call log still holds.
    R"sql(
CREATE TABLE ticket_sales (player TEXT, call TEXT, at INTEGER NOT NULL, PRIMARY KEY (player, call)) WITHOUT ROWID;
INSERT OR IGNORE INTO ticket_sales SELECT player, call, hour * 3600 FROM tickets;
INSERT OR IGNORE INTO ticket_sales SELECT player, id, at FROM calls
    WHERE operation = 'functions/Lottery' AND CASE WHEN json_valid(answer) THEN json_extract(answer, '$.ok') END IS 1
)sql",
    // 6: which machine holds each player's cloud, and the claims that wait for a save of the claiming machine's.
    "CREATE TABLE cloud_holders (player TEXT PRIMARY KEY, install TEXT NOT NULL) WITHOUT ROWID;"
    "ALTER TABLE mail_claims ADD COLUMN install TEXT",
};

/// The file holds the signing key and the password hashes, so it is its owner's alone; SQLite's side files follow it.
std::string CreatePrivately(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    if (!fs::exists(file)) {
        fs::create_directories(fs::absolute(file).parent_path());
        std::ofstream(file, std::ios::app).close();
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    }
    return Os::ToText(file);
}

} // namespace

Database::Database(const std::filesystem::path& file, Tuning tuning)
    : _connection(file.empty() ? ":memory:" : CreatePrivately(file), SQLite::OPEN_READWRITE, BusyMilliseconds) {
    _connection.exec(fmt::format("PRAGMA journal_mode = WAL; PRAGMA synchronous = {}; PRAGMA cache_size = -{};"
                                 "PRAGMA temp_store = MEMORY",
                                 tuning.SyncEveryCommit ? "FULL" : "NORMAL", tuning.CacheKib));

    const std::int64_t version = Integer("PRAGMA user_version").value_or(0);
    if (version < 0 || version > SchemaVersion) {
        throw std::runtime_error(fmt::format("the database has version {}, not {}", version, SchemaVersion));
    }
    if (version != SchemaVersion) {
        SQLite::Transaction transaction(_connection);
        if (version == 0) {
            _connection.exec(Schema);
        }
        for (std::int64_t from = version; from != 0 && from < SchemaVersion; ++from) {
            _connection.exec(Upgrades.at(static_cast<std::size_t>(from - 1)));
        }
        _connection.exec(fmt::format("PRAGMA user_version = {}", SchemaVersion));
        transaction.commit();
    }
}

bool Database::InTransaction() const {
    return sqlite3_get_autocommit(_connection.getHandle()) == 0;
}

SQLite::Statement& Database::Prepared(const char* sql) {
    return _statements.try_emplace(sql, _connection, sql).first->second;
}

} // namespace Noruk::Backend
