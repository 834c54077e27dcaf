#pragma once

#include "backend/Call.h"

namespace Noruk::Backend {

class Database;

/// Each player's few stored texts. Every write draws a new lock, and one that names a lock must name the current one;
/// the empty lock is thus good only for an item that is not there yet.
///
/// The machine that wrote or took a lock last holds the player's cloud: a load that takes the lock draws a new one
/// for it, so that a write under the lock read before is refused from then on, even before the taker's first write
/// has come through.
class CloudItems {
public:
    explicit CloudItems(Database& database) : _database(database) {}

    /// With `take`, the answer's item also has `taken`, the lock that the caller is to write under.
    Json Load(const Call& call);
    Json Save(const Call& call);

    /// The install that wrote or took a lock of the player's last, "" for an older game that names none; none before
    /// the first.
    [[nodiscard]] std::optional<std::string> Holder(const std::string& player);

    /// The writer never learnt the new lock, so the one that it holds stays good for it until the item is written
    /// again.
    void Abandon(const std::string& player, const std::string& callId);

private:
    void Hold(const std::string& player, const std::string& install);

    Database& _database;
};

} // namespace Noruk::Backend
