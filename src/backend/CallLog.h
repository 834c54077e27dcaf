#pragma once

#include "backend/Call.h"

#include <optional>

namespace Noruk::Backend {

class Database;

/// Remembers the answers of each player's recent calls that changed something, so that a repeat changes nothing more.
class CallLog {
public:
    explicit CallLog(Database& database) : _database(database) {}

    /// The first answer to this call, if it has been made before. Refuses a call that its sender has given up.
    [[nodiscard]] std::optional<std::string> Recall(const Call& call);
    void Remember(const Call& call, const std::string& answer);
    /// Whether Recall has the first answer to this very call: the same player, id and operation.
    [[nodiscard]] bool Answered(const Call& call);

    /// From now on the call is refused, should it still be on its way.
    void Abandon(const std::string& player, const std::string& callId, std::int64_t now);

private:
    void ForgetOld(const std::string& player, std::int64_t now);

    Database& _database;
};

} // namespace Noruk::Backend
