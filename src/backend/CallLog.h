#pragma once

#include "backend/Call.h"

#include <optional>
#include <string>
#include <string_view>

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

    /// The answer kept for a call that was given up and withdrawn.
    static constexpr std::string_view Withdrawn = "withdrawn";

    /// What the log holds of one call.
    struct Entry {
        std::string Operation; ///< Empty for a call that was given up.
        std::string Answer;    ///< The first answer; for a call given up, what giving it up withdrew.
    };
    [[nodiscard]] std::optional<Entry> Find(const std::string& player, const std::string& callId);

    /// A repeat of the call is carried out again, as if it were the first.
    void Forget(const std::string& player, const std::string& callId);
    /// From now on the call is refused, should it still be on its way. `withdrawn` is kept, so that the same answer
    /// can be given again.
    void Abandon(const std::string& player, const std::string& callId, std::int64_t now, bool withdrawn);

private:
    void ForgetOld(const std::string& player, std::int64_t now);

    Database& _database;
};

} // namespace Noruk::Backend
