#include "backend/Batch.h"

#include "backend/Database.h"
#include "backend/Refusal.h"
#include "base/TaggedLog.h"

namespace Noruk::Backend {

namespace {

constexpr Base::TaggedLog Log{"Backend"};

} // namespace

void Batch::Atomically(const std::function<void()>& work) {
    if (!_open) {
        _database.Run("BEGIN IMMEDIATE");
        _open = true;
    }
    try {
        _database.Run("SAVEPOINT call");
        work();
        _database.Run("RELEASE call");
    } catch (...) {
        // After a full disk or an I/O error SQLite may have rolled the whole transaction back by itself.
        if (_database.InTransaction()) {
            _database.Run("ROLLBACK TO call");
            _database.Run("RELEASE call");
        } else {
            _open = false;
            FailHeldAnswers();
        }
        throw;
    }
}

void Batch::Commit() {
    try {
        if (std::exchange(_open, false)) {
            _database.Run("COMMIT");
        }
    } catch (const std::exception& error) {
        Log.Error("저장하지 못했다: {0}", error.what());
        FailHeldAnswers();
        if (_database.InTransaction()) {
            _database.Run("ROLLBACK");
        }
    }
    for (auto& [reply, answer] : std::exchange(_held, {})) {
        reply(std::move(answer));
    }
}

void Batch::FailHeldAnswers() {
    for (auto& [reply, answer] : _held) {
        answer = Refusal::Unavailable().ToAnswer();
    }
}

} // namespace Noruk::Backend
