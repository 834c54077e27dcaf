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
    /// Grants each mail once: a repeated claim grants nothing new, and giving a claim up does not return its mail,
    /// since its answer may have been heard. The game repeats a claim that it never heard back from instead.
    ///
    /// A claim that names the install whose cloud save is to hold its mail waits for that save. Until a save of that
    /// install's names it, or a later claim of the same install's, its mail goes back to the mailbox as soon as another
    /// machine holds the player's cloud, since no save of the claimer's can land any more; a repeat of the claim grants
    /// nothing from then on. A claim of an older game names none and is taken up at once.
    Json Claim(const Call& call);
    /// A save of this install's that names these calls has landed.
    void TakeUp(const std::string& player, const std::string& install, const std::vector<std::string>& credited);
    /// Lists again the mail of the claims that wait for a save of another install's than the holder's; answers their
    /// ids.
    std::vector<std::string> GiveBack(const std::string& player, const std::string& holder);

private:
    /// The unclaimed one with this id, or all for an empty id.
    Json Waiting(const Call& call, const std::string& mailId);
    /// What this call has claimed before.
    Json Granted(const Call& call);

    Database& _database;
};

} // namespace Noruk::Backend
