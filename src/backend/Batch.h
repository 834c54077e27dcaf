#pragma once

#include "backend/Messages.h"

#include <functional>
#include <utility>
#include <vector>

namespace Noruk::Backend {

class Database;

/// The calls since the last commit. They share one transaction, and so one wait for the disk, and their answers are
/// held back until it is through: whatever has been acknowledged is stored.
class Batch {
public:
    explicit Batch(Database& database) : _database(database) {}

    /// Runs one call's work, all or nothing: an exception undoes its writes, and no other call's, and passes on.
    void Atomically(const std::function<void()>& work);

    void Hold(Reply reply, Answer answer) { _held.emplace_back(std::move(reply), std::move(answer)); }

    /// Releases the held answers; when the transaction is lost, each is replaced by a failure.
    void Commit();

private:
    void FailHeldAnswers();

    Database& _database;
    bool _open = false;
    std::vector<std::pair<Reply, Answer>> _held;
};

} // namespace Noruk::Backend
