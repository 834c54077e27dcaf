#pragma once

#include "backend/Call.h"
#include "backend/Mail.h"

namespace Noruk::Backend {

class Database;

/// Each player's mail: listed, newest first, until it expires or is claimed.
class Mailboxes {
public:
    /// How long the mail that brings a prize waits.
    static constexpr std::int64_t PrizeSeconds = std::int64_t{30} * 24 * 3600;

    explicit Mailboxes(Database& database) : _database(database) {}

    void Post(const std::string& player, const Mail& mail);
    Json Fetch(const Call& call);
    /// Grants each mail once: a claimed mail is never listed again, a repeated claim grants nothing new, and giving a
    /// claim up does not return its mail, since its answer may have been heard. The game repeats a claim that it never
    /// heard back from instead.
    Json Claim(const Call& call);

private:
    /// The unclaimed one with this id, or all for an empty id.
    Json Waiting(const Call& call, const std::string& mailId);
    /// What this call has claimed before.
    Json Granted(const Call& call);

    Database& _database;
};

} // namespace Noruk::Backend
