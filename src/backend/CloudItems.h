#pragma once

#include "backend/Call.h"

namespace Noruk::Backend {

class Database;

/// Each player's few stored texts. Every write draws a new lock, and one that names a lock must name the current one;
/// the empty lock is thus good only for an item that is not there yet.
class CloudItems {
public:
    explicit CloudItems(Database& database) : _database(database) {}

    Json Load(const Call& call);
    Json Save(const Call& call);

    /// The writer never learnt the new lock, so the one that it holds stays good for it until the item is written
    /// again.
    void Abandon(const std::string& player, const std::string& callId);

private:
    Database& _database;
};

} // namespace Noruk::Backend
